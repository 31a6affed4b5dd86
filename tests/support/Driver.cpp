/*
 * Drives a stage as a player would, with pointer, key and text events, and reads back what is
 * visible. Time is simulated: waiting moves the manual clock in steps and lets the runtime take
 * its turns, so long waits cost little real time. Visibility is judged from the drawn frame and
 * not from the display tree, and `shown` is the base for finding, counting, tapping and reading.
 * Tapping also checks that the pointer would really reach the control.
 */
#include "support/Driver.h"

#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/display/Clusters.h"
#include "platform/display/InputField.h"
#include "platform/display/TextField.h"
#include "platform/io/Package.h"
#include "platform/io/Utf8.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/SdlFonts.h"

namespace {

constexpr int kGlideFrames = 7;

Package& library() {
    // Opened once and shared by the drivers of the whole test run, since restarting a stage does
    // not need the package read again.
    static const auto main = Package::open(Driver::packageFolder() + "Main.pack");
    return *main;
}

std::string describe(const DisplayObject* object) {
    // Many display objects have no name, so the nearest named ancestor stands in for them in
    // failure messages.
    while (object && object->name().empty()) {
        object = object->parent();
    }
    return object ? object->name() : "nothing";
}

bool answersTo(const DisplayObject& object, std::string_view target) {
    // A label is matched by its whole text and not by its name; other objects need the "com."
    // prefix, which the target leaves out.
    if (const auto* label = dynamic_cast<const TextField*>(&object)) return label->text() == target;
    const std::string name = object.name();
    return name.starts_with("com.") && std::string_view(name).substr(4) == target;
}

/// The part of the layout in which `leaf` shows in `frame`.
Rect areaIn(const DrawList& frame, const DisplayObject& leaf) {
    const Transform transform = leaf.stageTransform();
    if (transform.apply(leaf.contentBounds()).intersected(kLayout).isEmpty()) return {};
    // The leaf is drawn alone to learn which commands are its own, and these are looked up in the
    // full frame. The frame's copy knows how much is still visible after masks and covering
    // pictures. A leaf whose commands are missing from the frame counts as not showing.
    DrawList own;
    leaf.draw(own, {transform, kLayout});
    for (const DrawCommand& command : own) {
        const auto drawn = std::ranges::find_if(frame, [&](const DrawCommand& other) {
            return other.picture == command.picture && other.text == command.text &&
                   other.transform == command.transform;
        });
        if (drawn != frame.end()) return drawn->visibleArea();
    }
    return {};
}

template <typename Items>
const typename Items::value_type* pick(const Items& items, int nth) {
    // Negative positions count from the end: with three items, -1 gives index 2, and -4 gives -1
    // and thus null. The result points into `items`, which must outlive it.
    const int index = nth < 0 ? static_cast<int>(items.size()) + nth : nth;
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
}

}  // namespace

Driver::Driver() {
    restartStage();
}

Driver::~Driver() = default;

SdlFonts& Driver::fonts() {
    static SdlFonts labelFont(library().font());
    return labelFont;
}

std::string Driver::packageFolder() {
    return PACKAGE_FOLDER;
}

void Driver::restartStage() {
    runtime.reset();
    runtime.emplace(Services{clock, network, storage, audio, application, fonts(), library(), packageFolder(),
                             [this] { return std::uniform_real_distribution()(engine); }});
}

void Driver::settle() {
    runtime->turn();
    // The clock stands still here, so no timeout can fire while replies are pending. Over a real
    // connection the server runs beside this loop, and yielding gives it a chance to answer.
    while (network.isBusy()) {
        if (network.real) std::this_thread::yield();
        runtime->turn();
    }
}

void Driver::step(Milliseconds atMost) {
    // Jumps straight to the next moment at which the runtime has work, but no further than
    // `atMost`, so callers land exactly on their end time. The lower bound of 1 ms guarantees
    // progress when work is due at once. `atMost` must be at least 1.
    clock.elapsed += std::clamp<Milliseconds>(runtime->idleTime().value_or(atMost), 1, atMost);
    settle();
}

void Driver::wait(Milliseconds time) {
    settle();
    for (const Milliseconds end = clock.elapsed + time; clock.elapsed < end;) {
        step(end - clock.elapsed);
    }
}

void Driver::waitFrames(int frames) {
    constexpr int kRate = Animator::kFramesPerSecond;
    // Counts from the start of the current frame and rounds the end up to the first millisecond of
    // the wanted frame. At 30 frames a second, 50 ms lies in frame 1; one frame on is frame 2,
    // which begins at 66.67 ms, so the wait is 67 - 50 = 17 ms.
    const std::int64_t last = clock.elapsed * kRate / 1000 + frames;
    wait((last * 1000 + kRate - 1) / kRate - clock.elapsed);
}

bool Driver::waitUntil(const std::function<bool()>& condition, Milliseconds patience) {
    settle();
    // The condition is tested before the deadline, so one that comes true in the very last step
    // still counts. `patience` is simulated time.
    for (const Milliseconds end = clock.elapsed + patience; !condition(); step(end - clock.elapsed)) {
        if (clock.elapsed >= end) {
            ADD_FAILURE() << "waited in vain; the screen shows " << testing::PrintToString(texts());
            return false;
        }
    }
    return true;
}

bool Driver::waitFor(std::string_view target) {
    SCOPED_TRACE("waiting for " + std::string(target));
    return waitUntil([&] { return shows(target); });
}

std::vector<Driver::Shown> Driver::shown() const {
    const DrawList frame = stage().frame(kLayout);
    std::vector<Shown> all;
    const std::function<Rect(DisplayObject&)> visit = [&](DisplayObject& object) -> Rect {
        // An invisible or off-stage object takes its whole subtree with it.
        if (!object.isVisible() || object.stageBounds().intersected(kLayout).isEmpty()) return {};
        // The entry goes in before its children to keep drawing order. Its area is known only
        // after them, and the vector may have moved by then, so the index is kept and not a
        // reference.
        const std::size_t index = all.size();
        all.push_back({&object});
        Rect area;
        if (const auto* container = dynamic_cast<Container*>(&object)) {
            for (const auto& child : container->children()) {
                area = area.united(visit(*child));
            }
        } else if (dynamic_cast<InputField*>(&object)) {
            // An empty field may draw nothing that could be found in the frame, so its full bounds
            // count.
            area = object.stageBounds();
        } else {
            area = areaIn(frame, object);
        }
        return all[index].area = area;
    };
    visit(stage());
    // Removal has to wait until the walk is over, because it would shift the indices still in use.
    std::erase_if(all, [](const Shown& each) { return each.area.isEmpty(); });
    return all;
}

std::vector<Driver::Shown> Driver::shownAs(std::string_view target) const {
    std::vector<Shown> matches = shown();
    std::erase_if(matches, [target](const Shown& each) { return !answersTo(*each.object, target); });
    return matches;
}

std::vector<DisplayObject*> Driver::findAll(std::string_view target) const {
    std::vector<DisplayObject*> found;
    for (const Shown& each : shownAs(target)) {
        found.push_back(each.object);
    }
    return found;
}

DisplayObject* Driver::find(std::string_view target, int nth) const {
    const auto all = findAll(target);
    const auto* found = pick(all, nth);
    return found ? *found : nullptr;
}

Point Driver::placeOf(std::string_view target, int nth) const {
    const DisplayObject* object = find(target, nth);
    EXPECT_TRUE(object) << target << " does not show";
    return object ? object->stageTransform().apply(Point{}) : Point{};
}

std::pair<Point, std::string> Driver::aimAt(std::string_view target, int nth) const {
    const auto matches = shownAs(target);
    const Shown* match = pick(matches, nth);
    if (!match) return {{}, "does not show; the screen shows " + testing::PrintToString(texts())};
    const DisplayObject* control = match->object;
    // The target is often a label or picture inside a button, so the tap is meant for the nearest
    // ancestor that listens for clicks.
    while (control && !control->hasEventListener(EventType::Click)) {
        control = control->parent();
    }
    if (!control) return {{}, "takes no taps"};
    // Aims at the middle of the visible part, so a half-masked row can still be tapped. The object
    // hit need not be the target itself; it is enough that it lies within the same control.
    const Point point = match->area.centre();
    const DisplayObject* const hit = stage().hitTest(point);
    for (const DisplayObject* reached = hit; reached; reached = reached->parent()) {
        if (reached == control) return {point, ""};
    }
    return {{}, "lies under " + describe(hit)};
}

void Driver::tap(std::string_view target, int nth) {
    const auto [point, obstacle] = aimAt(target, nth);
    // The assertion leaves the function on failure, so no tap goes astray to whatever lies on top.
    ASSERT_TRUE(obstacle.empty()) << "cannot tap " << target << ": it " << obstacle;
    tapAt(point);
}

bool Driver::canTap(std::string_view target, int nth) const {
    return aimAt(target, nth).second.empty();
}

void Driver::tapAt(Point point) {
    stage().pointerDown(point);
    stage().pointerUp(point);
    settle();
}

void Driver::drag(Point from, Point to) {
    stage().pointerDown(from);
    stage().pointerMove(to);
    stage().pointerUp(to);
    waitFrames(kGlideFrames);
}

void Driver::pressBack() {
    stage().keyDown(Key::Back);
    settle();
}

std::vector<InputField*> Driver::fields() const {
    std::vector<InputField*> reachable;
    for (const auto& [object, area] : shown()) {
        auto* field = dynamic_cast<InputField*>(object);
        // A field beneath a dialog is drawn but cannot be touched; it is left out, so field
        // numbers count the reachable ones alone.
        if (field && stage().hitTest(area.centre()) == field) reachable.push_back(field);
    }
    return reachable;
}

void Driver::focus(int field) {
    const auto all = fields();
    ASSERT_TRUE(pick(all, field)) << "only " << all.size() << " fields can be reached";
    tapAt((*pick(all, field))->stageBounds().centre());
}

void Driver::type(int field, std::string_view text) {
    focus(field);
    // With the old content selected, the typed text replaces it instead of being added to it.
    stage().keyDown(Key::SelectAll);
    stage().textInput(text);
}

std::string Driver::shownIn(int field) const {
    const auto all = fields();
    if (!pick(all, field)) {
        ADD_FAILURE() << "only " << all.size() << " fields can be reached";
        return {};
    }
    const InputField& input = **pick(all, field);
    DrawList drawn;
    // Reads the glyphs that the field draws and not its stored text, so a masked field gives its
    // bullets here, to be compared with `maskOf`.
    input.draw(drawn, {input.stageTransform(), kLayout});
    std::u32string characters;
    for (const DrawCommand& command : drawn) {
        if (!command.text) continue;
        for (const TextBlock::Glyph& glyph : command.text->glyphs) {
            characters += glyph.cluster;
        }
    }
    return Utf8::encode(characters);
}

std::string Driver::maskOf(std::string_view typed) {
    std::string mask;
    // One bullet stands for one cluster and not for a byte or code point: "沈棠" is six bytes in
    // UTF-8 but gives two bullets.
    for (const bool startsCluster : findClusterStarts(Utf8::decode(typed))) {
        if (startsCluster) mask += "•";
    }
    return mask;
}

std::vector<TextField*> Driver::labels() const {
    std::vector<TextField*> found;
    for (const Shown& each : shown()) {
        if (auto* label = dynamic_cast<TextField*>(each.object)) found.push_back(label);
    }
    return found;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    for (const TextField* label : labels()) {
        found.push_back(label->text());
    }
    return found;
}

bool Driver::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

Colour Driver::colourOf(std::string_view part) const {
    for (const TextField* label : labels()) {
        // The search runs on code points because `styledText` is indexed by them; a byte offset
        // would point at the wrong character after Chinese text.
        const std::size_t at = label->characters().find(Utf8::decode(part));
        if (at != std::u32string::npos) return label->styledText()[at].colour;
    }
    ADD_FAILURE() << part << " does not show";
    return 0;
}

std::vector<std::string> Driver::cutOffTexts() const {
    std::vector<std::string> found;
    for (const TextField* label : labels()) {
        if (label->block()->cutOff) found.push_back(label->text());
    }
    return found;
}

void Driver::screenshot(const std::string& name, int width, int height) const {
    Canvas canvas(fonts(), width, height);
    // The frame is made for the canvas's own view and not for `kLayout`, so that it follows the
    // requested size.
    canvas.draw(stage().frame(canvas.view()));
    std::filesystem::create_directories(SHOT_FOLDER);
    EXPECT_TRUE(canvas.savePng(SHOT_FOLDER + name + ".png"));
}
