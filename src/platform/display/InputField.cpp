/*
 * Edits and draws a single line of text with a caret, a selection and an unfinished composition.
 * Positions are indices into `content`, and `stops` lists those where a cluster starts, plus the
 * end, so that the caret never rests inside a cluster after a key or a click. Edits go through
 * `replace`, which rebuilds the stops, and then `moveCaret`, which calls `contentChanged` to lay
 * out the text and scroll. The composition is kept apart from `content` and joins it at the caret
 * only for display.
 */
#include "platform/display/InputField.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/display/Clusters.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextLayout.h"
#include "platform/io/Utf8.h"

namespace {

constexpr char32_t kMask = U'•';
constexpr Colour kSelectionColour = 0x3A6EA5;
constexpr double kStroke = 2;
constexpr double kUnbounded = 1e6;

std::u32string printable(std::string_view text) {
    std::u32string characters = Utf8::decode(text);
    // Line breaks and tabs go too, so pasted lines run together into one.
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return characters;
}

constexpr char32_t kFirstBeyondBasicPlane = 0x10000;

// Characters beyond the basic plane take a surrogate pair in UTF-16, so U+1F600 counts as 2
// towards the limit.
std::size_t unitsOf(char32_t character) {
    return character < kFirstBeyondBasicPlane ? 1 : 2;
}

std::size_t utf16Units(std::u32string_view characters) {
    std::size_t units = 0;
    for (const char32_t character : characters) {
        units += unitsOf(character);
    }
    return units;
}

std::size_t clusterCount(std::u32string_view text) {
    return static_cast<std::size_t>(std::ranges::count(findClusterStarts(text), true));
}

/// How much of `typed`, put into `content` at `at`, fits in `room` units and ends between clusters, or where
/// it ends, so that the limit leaves a cluster out whole.
std::size_t fittingLength(std::u32string_view content, std::size_t at, std::u32string_view typed,
                          std::size_t room) {
    std::u32string edited(content);
    // Clusters are judged in the edited text, since the first or last typed character may join its
    // neighbours.
    const std::vector<bool> starts = findClusterStarts(edited.insert(at, typed));
    std::size_t units = 0, fitting = 0;
    for (std::size_t length = 1; length <= typed.size(); ++length) {
        units += unitsOf(typed[length - 1]);
        if (units > room) break;
        // With room for 1 unit, an "e" followed by a combining accent gives 0: after the "e" no
        // cluster starts, and the accent exceeds the room. The length is tested first because at
        // the end of `typed` the index may lie past the end of `starts`.
        if (length == typed.size() || starts[at + length]) fitting = length;
    }
    return fitting;
}

}  // namespace

InputField::InputField(Size box, int fontSize, Colour colour, int maxUnits)
    : box(box), fontSize(fontSize), colour(colour & 0xFFFFFF), maxUnits(maxUnits) {}

std::string InputField::text() const {
    return Utf8::encode(content);
}

void InputField::setText(std::string_view text) {
    composition.clear();
    // The limit on units is not applied here, only in `insert`.
    replace(0, content.size(), printable(text));
    moveCaret(content.size(), false);
}

void InputField::setMasked(bool isMasked) {
    masked = isMasked;
    contentChanged();
}

std::u32string InputField::shownText() const {
    return shown(composedText());
}

std::u32string InputField::composedText() const {
    std::u32string composed = content;
    // `caret` must lie within `content` here, or the insertion throws.
    return composed.insert(caret, composition);
}

std::u32string InputField::shown(std::u32string_view text) const {
    // One bullet stands for a whole cluster, so a masked "e" with a combining accent shows as one.
    return masked ? std::u32string(clusterCount(text), kMask) : std::u32string(text);
}

void InputField::setFocused(bool isFocused) {
    focused = isFocused;
    composition.clear();
    moveCaret(content.size(), false);
}

void InputField::insert(std::string_view text) {
    composition.clear();
    // The selection goes first, so the units it held count as room for the new text.
    eraseSelection();
    const std::u32string typed = printable(text);
    // Content set by `setText` may exceed the limit. Without the minimum the unsigned subtraction
    // would wrap: 12 units against a limit of 10 must leave 0.
    const std::size_t room = maxUnits - std::min(utf16Units(content), maxUnits);
    const std::size_t fitting = fittingLength(content, caret, typed, room);
    replace(caret, caret, std::u32string_view(typed).substr(0, fitting));
    // What is typed may join the cluster after it, as a joiner joins two emoji.
    moveCaret(stopFrom(caret + fitting), false);
}

void InputField::compose(std::string_view unfinished) {
    composition = printable(unfinished);
    // While a composition shows there is no selection, which `draw` and `offsetOf` rely on, as
    // indices after the caret are then shifted. An empty composition leaves the selection alone.
    if (isComposing()) eraseSelection();
    contentChanged();
}

void InputField::press(Key key, bool extendSelection) {
    // Left or Right without extending goes to that end of an existing selection instead of one
    // step further.
    const bool collapses = caret != anchor && !extendSelection;
    const std::size_t before = stopBefore(caret), after = stopAfter(caret);
    switch (key) {
        case Key::Left: return moveCaret(collapses ? selectionBegin() : before, extendSelection);
        case Key::Right: return moveCaret(collapses ? selectionEnd() : after, extendSelection);
        case Key::Home: return moveCaret(0, extendSelection);
        case Key::End: return moveCaret(content.size(), extendSelection);
        case Key::Backspace: return eraseTowards(before);
        case Key::Delete: return eraseTowards(after);
        case Key::SelectAll: anchor = 0; return moveCaret(content.size(), true);
        case Key::Copy: return copySelection();
        case Key::Cut:
            // What a masked field holds stays off the clipboard, so cutting it would only throw it away.
            if (masked) return;
            copySelection();
            return eraseSelection();
        case Key::Paste: return insert(Runtime::current().application.clipboard());
        case Key::Back: return;
    }
}

void InputField::pointAt(double x, bool extendSelection) {
    // The offsets would include the composition while `stops` does not, so the two would not
    // match.
    if (isComposing()) return;
    std::size_t index = 0;
    double left = 0;
    for (std::size_t next = 1; next < stops.size(); ++next) {
        const double right = offsetOf(stops[next]);
        // The caret goes to the nearer edge of a cluster. With edges at 0, 10 and 20, a point at
        // 14 passes the middle at 5 but not the one at 15, and lands on 10.
        if ((left + right) / 2 >= x + scroll) break;
        index = stops[next];
        left = right;
    }
    moveCaret(index, extendSelection);
}

void InputField::moveCaret(std::size_t target, bool extendSelection) {
    caret = target;
    if (!extendSelection) anchor = target;
    contentChanged();
}

void InputField::eraseSelection() {
    // Without a selection this erases nothing and leaves a caret on a stop where it is, since the
    // last stop below `begin + 1` is then `begin` itself.
    const std::size_t begin = selectionBegin();
    replace(begin, selectionEnd(), {});
    // What is left on either side may join, as two halves of a flag do; the caret goes to where that starts.
    moveCaret(stopBefore(begin + 1), false);
}

void InputField::eraseTowards(std::size_t target) {
    // With no selection, the stretch up to `target` becomes one and is erased. At either end of
    // the text it is empty, so nothing happens.
    if (caret == anchor) caret = target;
    eraseSelection();
}

void InputField::copySelection() const {
    if (masked || caret == anchor) return;
    Runtime::current().application.setClipboard(
        Utf8::encode(content.substr(selectionBegin(), selectionEnd() - selectionBegin())));
}

// Does not touch `caret` or `anchor`, which may now lie past the end. Callers must follow with
// `moveCaret` before anything is laid out.
void InputField::replace(std::size_t begin, std::size_t end, std::u32string_view with) {
    content.replace(begin, end - begin, with);
    const std::vector<bool> starts = findClusterStarts(content);
    stops.clear();
    for (std::size_t index = 0; index < starts.size(); ++index) {
        if (starts[index]) stops.push_back(index);
    }
    // The end is a stop as well, so empty content has the single stop 0.
    stops.push_back(content.size());
}

std::size_t InputField::stopBefore(std::size_t index) const {
    // The first stop not below `index` is found, and the one before it is returned. With stops 0,
    // 2 and 3, index 2 gives 0, where `stopAfter` gives 3.
    const auto after = std::ranges::lower_bound(stops, index);
    return after == stops.begin() ? 0 : after[-1];
}

std::size_t InputField::stopAfter(std::size_t index) const {
    const auto after = std::ranges::upper_bound(stops, index);
    return after == stops.end() ? content.size() : *after;
}

std::size_t InputField::stopFrom(std::size_t index) const {
    // Unlike `stopAfter`, an index that is already a stop is returned as it is; one inside a
    // cluster moves to the cluster's end.
    const auto from = std::ranges::lower_bound(stops, index);
    return from == stops.end() ? content.size() : *from;
}

double InputField::offsetOf(std::size_t index) const {
    // `index` counts in the composed text. The prefix is cut before masking, because bullets are
    // fewer than characters where clusters are longer than one.
    return lineWidth(shown(std::u32string_view(composedText()).substr(0, index)), fontSize,
                     Runtime::current().fonts);
}

Rect InputField::band(std::size_t begin, std::size_t end) const {
    return {offsetOf(begin), kTextGutter, offsetOf(end) - offsetOf(begin), fontSize * kLineHeight};
}

Rect InputField::caretRect() const {
    return {offsetOf(caret + composition.size()), kTextGutter, kStroke, fontSize * kLineHeight};
}

void InputField::scrollToCaret() {
    const Rect mark = caretRect();
    const double overflow = offsetOf(content.size() + composition.size()) + kStroke - box.width;
    // The inner minimum scrolls back to a caret left of the view and closes a gap after shortened
    // text; the outer maximum wins, keeping the caret's right edge in view and the scroll at 0 or
    // more. In a box 100 wide, a caret at 150 moves the scroll from 0 to 52; going back to 30
    // makes it 30.
    scroll = std::max(std::min({scroll, mark.x, overflow}), std::max(mark.right() - box.width, 0.0));
    Runtime::current().application.setTextInput(
        stageTransform().apply(Rect{mark.x - scroll, mark.y, mark.width, mark.height}));
}

void InputField::contentChanged() {
    StyledText styled;
    for (const char32_t character : shownText()) {
        styled.push_back({character, fontSize, colour});
    }
    // The line is laid out far wider than the box; `draw` scrolls it and clips it.
    const Paragraph line{.box = {kUnbounded, box.height}, .wordWrap = false};
    laidOut = std::make_shared<TextBlock>(layOutText(styled, line, Runtime::current().fonts));
    if (focused) {
        scrollToCaret();
    } else {
        scroll = 0;
    }
    DisplayObject::contentChanged();
}

void InputField::draw(DrawList& list, const DrawState& state) const {
    // At least one line high, so a low box does not crop the text.
    const Rect strip{0, 0, box.width, std::max(box.height, kTextGutter + fontSize * kLineHeight)};
    const auto paint = [&](DrawCommand command) {
        // The scroll shifts the content within the field, while the clip below uses the unshifted
        // transform and stays in place.
        command.transform = state.transform * Transform{.tx = -scroll};
        command.clip = state.transform.apply(strip).intersected(state.clip);
        command.alpha = state.alpha;
        list.push_back(std::move(command));
    };
    // Painted in order from the bottom: selection, text, the line under the composition, caret.
    if (caret != anchor) paint({.fill = kSelectionColour, .area = band(selectionBegin(), selectionEnd())});
    if (laidOut && !laidOut->glyphs.empty()) paint({.text = laidOut, .area = laidOut->bounds});
    if (isComposing()) {
        const Rect unfinished = band(caret, caret + composition.size());
        paint({.fill = colour,
               .area = {unfinished.x, unfinished.bottom() - kStroke, unfinished.width, kStroke}});
    }
    if (focused) paint({.fill = colour, .area = caretRect()});
}
