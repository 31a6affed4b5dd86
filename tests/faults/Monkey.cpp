/*
 * Plays a careless user: each act() draws one habit by weight, carries it out, lets some time pass
 * and refreshes the stage. Taps go mostly to controls that can really be reached, and other habits
 * fall back on tapping when they have nothing to work on. The dice belong to the test, so its seed
 * replays the same choices.
 */
#include "faults/Monkey.h"

namespace {

constexpr const char* kTyped[] = {
    "1",
    "500",
    "-500",
    "4294967297",
    "123456",
    "demo@example.com",
    "TANGYING",
    "海棠依旧",
    "{≮『[<",
    "}≯』]>",
    "🇨🇳👩\u200D👧",
    "a&b=c#d%",
    "/\\\"",
    "\xFF\xFE",
    " ",
    "长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长"
    "长长长长长长长长长长长长",
};
constexpr Key kKeys[] = {Key::Left,   Key::Right,     Key::Home, Key::End, Key::Backspace,
                         Key::Delete, Key::SelectAll, Key::Copy, Key::Cut, Key::Paste};
// Repeats serve as weights: six picks in ten do not wait at all, and one in ten waits 1100 ms.
constexpr Milliseconds kPauses[] = {0, 0, 0, 0, 0, 0, 40, 40, 300, 1100};

/// The middles of the controls that a tap would reach.
void collectControls(Stage& stage, const DisplayObject& object, std::vector<Point>& found) {
    // Only the part inside the layout counts, so the point of a half-hidden control still lies in
    // view. An invisible or empty object ends the walk for its children too.
    const Rect area = object.stageBounds().intersected(kLayout);
    if (!object.isVisible() || area.isEmpty()) return;
    if (object.hasEventListener(EventType::Click) || dynamic_cast<const InputField*>(&object)) {
        // The hit may be a label or picture inside the control, so the search climbs the parents.
        // If something else covers the point, the climb ends at null and the control is left out.
        const DisplayObject* hit = stage.hitTest(area.centre());
        while (hit && hit != &object) {
            hit = hit->parent();
        }
        if (hit) found.push_back(area.centre());
    }
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const auto& child : container->children()) {
            collectControls(stage, *child, found);
        }
    }
}

}  // namespace

void Monkey::act() {
    // The weights add up to 100, so each roll from 0 to 99 finds a habit. A roll of 80 drops to
    // 12, then 2, then -6, and so drags.
    constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
        {68, &Monkey::tapControl}, {10, &Monkey::tapAnywhere}, {8, &Monkey::drag},        {9, &Monkey::type},
        {3, &Monkey::pressKey},    {1, &Monkey::pressBack},    {1, &Monkey::switchFocus},
    };
    int roll = dice.below(100);
    for (const auto& [percent, habit] : kHabits) {
        if ((roll -= percent) >= 0) continue;
        (this->*habit)();
        break;
    }
    client.wait(dice.pick(kPauses));
    client.stage().refresh(kLayout);
}

void Monkey::tapControl() {
    std::vector<Point> controls;
    // Collected anew for each tap, as the last act may have changed the screen.
    collectControls(client.stage(), client.stage(), controls);
    if (controls.empty()) return tapAnywhere();
    client.tapAt(dice.pick(controls));
}

void Monkey::tapAnywhere() {
    client.tapAt(anywhere());
}

void Monkey::drag() {
    // Time passes in mid-drag, so that timers and replies can redraw what is being dragged.
    client.stage().pointerDown(anywhere());
    client.stage().pointerMove(anywhere());
    client.wait(dice.pick(kPauses));
    client.stage().pointerUp(anywhere());
}

void Monkey::type() {
    // Typing needs a focused field; without one, a tap on a control may provide it.
    if (!client.stage().focus()) return tapControl();
    if (dice.oneIn(5)) return client.stage().textComposition(dice.oneIn(2) ? "tang" : "");
    client.stage().textInput(dice.pick(kTyped));
}

void Monkey::pressKey() {
    client.stage().keyDown(dice.pick(kKeys), dice.oneIn(2));
}

void Monkey::pressBack() {
    client.pressBack();
}

void Monkey::switchFocus() {
    client.application.onDeactivate();
    client.application.onActivate();
}

Point Monkey::anywhere() {
    // Braces fix the order of the draws, x before y, which keeps a replay the same. The factor 1.0
    // makes doubles, as braces refuse to narrow an int.
    return kFullScreen.origin() +
           Point{1.0 * dice.below(kFullScreen.width), 1.0 * dice.below(kFullScreen.height)};
}
