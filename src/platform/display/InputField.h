#pragma once

#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

enum class Key { Back, Left, Right, Home, End, Backspace, Delete, SelectAll, Copy, Cut, Paste };

/// One editable line. The caret, the selection and every edit fall between clusters, what a reader takes for
/// one character. `length` counts code points; the limit counts 16-bit units, as the servers do, so that a
/// code point beyond the basic plane takes two, and what does not fit is left out by whole clusters.
class InputField : public DisplayObject {
public:
    InputField(Size box, int fontSize, Colour colour, int maxUnits);

    std::string text() const;
    int length() const { return static_cast<int>(content.size()); }
    void setText(std::string_view text);
    /// Shows a dot for each cluster, and keeps the text off the clipboard.
    void setMasked(bool isMasked);
    /// What the player sees: dots when masked, and the composition in its place.
    std::u32string shownText() const;

    /// What the stage passes on while this field has the focus.
    void setFocused(bool isFocused);
    void insert(std::string_view text);
    void compose(std::string_view unfinished);
    bool isComposing() const { return !composition.empty(); }
    void press(Key key, bool extendSelection);
    void pointAt(double x, bool extendSelection);

    Rect contentBounds() const override { return {0, 0, box.width, box.height}; }
    void draw(DrawList& list, const DrawState& state) const override;

protected:
    void contentChanged() override;

private:
    std::size_t selectionBegin() const { return std::min(caret, anchor); }
    std::size_t selectionEnd() const { return std::max(caret, anchor); }
    /// The text with the composition at the caret, unmasked.
    std::u32string composedText() const;
    /// What shows of `text`.
    std::u32string shown(std::u32string_view text) const;
    /// Puts `with` in place of the content from `begin` to `end`, and finds its clusters anew.
    void replace(std::size_t begin, std::size_t end, std::u32string_view with);
    /// The nearest places between clusters before and after `index`, and the one at or after it.
    std::size_t stopBefore(std::size_t index) const;
    std::size_t stopAfter(std::size_t index) const;
    std::size_t stopFrom(std::size_t index) const;
    void moveCaret(std::size_t target, bool extendSelection);
    void eraseSelection();
    void eraseTowards(std::size_t target);
    void copySelection() const;
    double offsetOf(std::size_t index) const;
    Rect band(std::size_t begin, std::size_t end) const;
    Rect caretRect() const;
    void scrollToCaret();

    Size box;
    int fontSize;
    Colour colour;
    std::size_t maxUnits;
    std::u32string content, composition;
    /// The places between the content's clusters, from 0 to its length.
    std::vector<std::size_t> stops{0};
    std::size_t caret = 0, anchor = 0;
    double scroll = 0;
    bool masked = false, focused = false;
    std::shared_ptr<const TextBlock> laidOut;
};
