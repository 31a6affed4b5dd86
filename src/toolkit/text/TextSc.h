#pragma once

#include "platform/display/TextField.h"
#include "platform/io/Value.h"

/// A label with a kept format. Made by the `FuncText` factories; the setters can be chained.
class TextSc : public TextField {
public:
    TextSc(const Rect& box, const Value& text, Colour colour, int size);

    /// Replaces the text, and with it any highlighted spans.
    TextSc& setText(const Value& text);
    TextSc& setLeading(int pixels);
    TextSc& setAlign(Align align);
    TextSc& setLetterSpace(int pixels);
    TextSc& setWordWrap(bool wraps);
    /// Recolours the whole text, now and on every later change of format.
    TextSc& setFontColor(Colour newColour);

private:
    template <typename T>
    TextSc& change(T Paragraph::*attribute, T value);

    Colour colour;
    int size;
    bool colourIsKept = false;
};

using Label = std::shared_ptr<TextSc>;
