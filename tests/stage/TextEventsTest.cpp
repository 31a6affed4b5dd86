#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlService.h"
#include "support/Driver.h"
#include "toolkit/Colours.h"
#include "toolkit/Func.h"
#include "toolkit/text/FuncInput.h"

namespace {

/// Text and keys that go through SDL's own queue to a field, as the window's loop takes them.
class TextEvents : public testing::Test, public Driver {
protected:
    TextEvents() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    InputSc& fieldHolding(const std::string& text) {
        InputSc& field = stage().add(
            FuncInput::getInput({0, 0, 900, 40}, text, kWhite, 20, kFieldUnits, FuncInput::OnFocus::Keep));
        tapAt({890, 20});
        return field;
    }

    /// Queues a commit as SDL does: in pieces that fit its text event, cut between code points.
    static void commit(std::string_view text) {
        const std::string whole(text);
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        for (std::size_t at = 0; at < whole.size();) {
            const std::size_t taken =
                SDL_utf8strlcpy(event.text.text, whole.c_str() + at, sizeof event.text.text);
            ASSERT_GT(taken, 0u);
            at += taken;
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
    }

    static void press(SDL_Keycode code) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void takeQueuedEvents() {
        takeEvents(0, [&](const SDL_Event& event) {
            passInput(event, {}, stage());
            return true;
        });
    }

    static constexpr int kFieldUnits = 25;
    /// Eight ideographs take 24 bytes, so what follows them in a commit is cut at SDL's 31.
    static constexpr const char* kEightIdeographs = "海棠依旧笑春风里";

    SdlService events{SDL_INIT_EVENTS};
};

TEST_F(TextEvents, ACommitCutIntoPiecesIsEditedAsOne) {
    const std::string ideographs = kEightIdeographs;
    const struct {
        const char* held;
        bool typedAtTheStart;
        std::string committed, kept;
    } cases[] = {
        // At the limit, the flag and the skin tone are left out whole, not halved.
        {"abcdefghijklmno", false, ideographs + "🇨🇳", "abcdefghijklmno" + ideographs},
        {"abcdefghijklmn", false, ideographs + "👍🏽", "abcdefghijklmn" + ideographs},
        // Before a flag or an emoji, the pieces stay together on one side of it.
        {"🇯🇵", true, ideographs + "🇨🇳", ideographs + "🇨🇳🇯🇵"},
        {"😀", true, ideographs + "👨\u200D👩", ideographs + "👨\u200D👩😀"},
    };
    for (const auto& [held, typedAtTheStart, committed, kept] : cases) {
        InputSc& field = fieldHolding(held);
        if (typedAtTheStart) stage().keyDown(Key::Home);
        commit(committed);
        takeQueuedEvents();
        EXPECT_EQ(field.text(), kept) << held << " + " << committed;
        Func::rm(&field);
    }
}

TEST_F(TextEvents, AKeyBetweenTextsKeepsItsPlaceAndTextsTakenApartStayApart) {
    InputSc& field = fieldHolding("");
    commit(std::string(kEightIdeographs) + "🇨🇳");
    press(SDLK_HOME);
    commit("x");
    takeQueuedEvents();
    EXPECT_EQ(field.text(), "x" + std::string(kEightIdeographs) + "🇨🇳");

    // Code points that arrive one at a time are typed one at a time: a joiner typed between two emoji joins
    // them.
    field.setText("👩👧");
    stage().keyDown(Key::Left);
    commit("\u200D");
    takeQueuedEvents();
    commit("x");
    takeQueuedEvents();
    EXPECT_EQ(field.text(), "👩\u200D👧x");
}

}  // namespace
