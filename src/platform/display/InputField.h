#pragma once

#include <string_view>

#include "platform/display/DisplayObject.h"

enum class Key { Back, Left, Right, Home, End, Backspace, Delete, SelectAll, Copy, Cut, Paste };

/// One editable line. Lengths and positions count characters; the limit counts 16-bit units, as the servers
/// do, so that a character beyond the basic plane takes two.
class InputField : public DisplayObject {
public:
    InputField(Size box, int fontSize, Colour colour, int maxUnits);

    std::string text() const;
    int length() const { return static_cast<int>(content.size()); }
    void setText(std::string_view text);
    /// Shows a dot for each character, and keeps the text off the clipboard.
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
    std::size_t caret = 0, anchor = 0;
    double scroll = 0;
    bool masked = false, focused = false;
    std::shared_ptr<const TextBlock> laidOut;
};
