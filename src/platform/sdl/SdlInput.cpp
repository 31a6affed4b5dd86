/*
 * Takes events off SDL's queue and turns them into calls on the stage. `takeEvents` waits once and
 * then drains the queue through its callback; `passInput` handles one event, taking pointer
 * positions from window units back to the layout. Text is the exception to one event at a time, as
 * it also consumes the text events queued behind it.
 */
#include "platform/sdl/SdlInput.h"

#include <string>

#include "platform/display/Stage.h"
#include "platform/sdl/SdlHandles.h"

namespace {

struct Binding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr Binding kBindings[] = {
    {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},        {SDLK_x, Key::Cut, true},   {SDLK_v, Key::Paste, true},
};

void passKey(const SDL_KeyboardEvent& event, Stage& stage) {
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0, shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    // Extra modifiers do not prevent a match, so Ctrl+Left still gives Left. The codes are
    // distinct, so one press gives at most one key.
    for (const auto& [code, key, needsControl] : kBindings) {
        // Other keys may repeat while held, but a held Escape goes back only once.
        const bool isHeldBackKey = key == Key::Back && event.repeat;
        if (code == event.keysym.sym && (control || !needsControl) && !isHeldBackKey)
            stage.keyDown(key, shift);
    }
}

/// `first` with the text of the text events that stand right behind it in the queue, which are taken off it.
std::string withQueuedText(const char* first) {
    std::string text = first;
    SDL_Event next;
    // Looks at every type of event, so that text never overtakes another event. With "a", "b", a
    // key press and "c" queued, this yields "ab" and leaves "c" behind the key.
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_TEXTINPUT) {
        // Only this thread takes events, so the first text event is the one peeked at.
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        text += next.text.text;
    }
    return text;
}

}  // namespace

void takeEvents(Milliseconds timeout, const std::function<bool(const SDL_Event&)>& take) {
    SDL_Event event;
    bool hasEvent = SDL_WaitEventTimeout(&event, static_cast<int>(timeout)) == 1;
    // Once `take` returns false, the events not yet fetched stay queued.
    while (hasEvent && take(event)) {
        hasEvent = SDL_PollEvent(&event) == 1;
    }
}

void passInput(const SDL_Event& event, const Transform& layoutToWindow, Stage& stage) {
    const auto pointOf = [&](const auto& pointer) {
        return layoutToWindow.unapply({1.0 * pointer.x, 1.0 * pointer.y});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: stage.pointerMove(pointOf(event.motion)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) stage.pointerDown(pointOf(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage.pointerUp(pointOf(event.button));
            break;
        case SDL_KEYDOWN: passKey(event.key, stage); break;
        case SDL_TEXTINPUT: stage.textInput(withQueuedText(event.text.text)); break;
        case SDL_TEXTEDITING: stage.textComposition(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            // SDL allocates this text for the receiver, so the handle frees it after the call.
            stage.textComposition(Handle<char, SDL_free>(event.editExt.text).get());
            break;
        default: break;
    }
}
