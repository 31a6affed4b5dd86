#pragma once

#include <random>

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/io/Storage.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"
#include "support/TestNetwork.h"

class SdlFonts;
class TextField;

/// A headless stage on a manual clock, played through real input.
///
/// A target is a label's whole text ("返回") or a resource name ("menu.menubtn3"). Only what a player could
/// see counts: not what is hidden, masked away or under an opaque picture. Where several show, `nth` counts
/// them in drawing order, and -1 is the last.
class Driver {
public:
    Driver();
    Driver(const Driver&) = delete;
    ~Driver();

    Stage& stage() const { return runtime->stage(); }
    static SdlFonts& fonts();
    static std::string packageFolder();

    /// Lets the requests in flight be answered, where a server does that, while the clock stands still.
    void settle();
    void wait(Milliseconds time);
    void waitFrames(int frames);
    /// Fails the test, and returns false, when the condition has not come true within `patience`.
    bool waitUntil(const std::function<bool()>& condition, Milliseconds patience = 120000);
    bool waitFor(std::string_view target);

    /// Fails the test when the target does not show, takes no taps, or lies under something else.
    void tap(std::string_view target, int nth = 0);
    bool canTap(std::string_view target, int nth = 0) const;
    void tapAt(Point point);
    /// Presses, moves, releases and lets the list glide to rest.
    void drag(Point from, Point to);
    void pressBack();

    /// The input fields that show, in drawing order.
    std::vector<InputField*> fields() const;
    /// Taps a field, as a player does before typing.
    void focus(int field);
    /// Taps a field and types over what it holds.
    void type(int field, std::string_view text);
    /// The characters that a field draws, as `fields` counts them.
    std::string shownIn(int field) const;
    /// What a masked field draws for `typed`.
    static std::string maskOf(std::string_view typed);

    bool shows(std::string_view target) const { return count(target) > 0; }
    int count(std::string_view target) const { return static_cast<int>(findAll(target).size()); }
    /// Whether `part` occurs within any label that shows.
    bool showsText(std::string_view part) const;
    std::vector<std::string> texts() const;
    std::vector<TextField*> labels() const;
    std::vector<DisplayObject*> findAll(std::string_view target) const;
    /// Nothing when it does not show.
    DisplayObject* find(std::string_view target, int nth = 0) const;
    /// Where the target's origin lies in the layout; fails the test when it does not show.
    Point placeOf(std::string_view target, int nth = 0) const;
    /// The colour of `part` where it first shows in a label; fails the test when it does not.
    Colour colourOf(std::string_view part) const;
    /// The labels that show only a part of their text.
    std::vector<std::string> cutOffTexts() const;

    /// Saves build/shots/<name>.png.
    void screenshot(const std::string& name, int width = 960, int height = 640) const;

    CapturedLog log;
    ManualClock clock;
    TestNetwork network;
    TempFolder dataFolder;
    Storage storage{dataFolder.path()};
    FakeAudio audio;
    FakeApplication application;
    RecordingNative native;

protected:
    /// Ends the program and starts an empty stage; the data folder stays.
    void restartStage();

private:
    struct Shown {
        DisplayObject* object;
        Rect area;
    };

    std::vector<Shown> shown() const;
    std::vector<Shown> shownAs(std::string_view target) const;
    /// Where to tap the target, or why that cannot be done.
    std::pair<Point, std::string> aimAt(std::string_view target, int nth) const;
    void step(Milliseconds atMost);

    std::mt19937 engine;
    std::optional<Runtime> runtime;
};
