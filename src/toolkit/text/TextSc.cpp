#include "toolkit/text/TextSc.h"

TextSc::TextSc(const Rect& box, const Value& text, Colour colour, int size)
    : TextField(box.size()), colour(colour), size(size) {
    setPosition(box.origin());
    setText(text);
}

TextSc& TextSc::setText(const Value& text) {
    replaceText(text.text(), size, colour);
    return *this;
}

template <typename T>
TextSc& TextSc::change(T Paragraph::*attribute, T value) {
    Paragraph format = paragraphFormat();
    format.*attribute = value;
    setParagraphFormat(format);
    return colourIsKept ? setFontColor(colour) : *this;
}

TextSc& TextSc::setLeading(int pixels) {
    return change(&Paragraph::leading, pixels);
}

TextSc& TextSc::setAlign(Align align) {
    return change(&Paragraph::align, align);
}

TextSc& TextSc::setLetterSpace(int pixels) {
    return change(&Paragraph::letterSpacing, pixels);
}

TextSc& TextSc::setWordWrap(bool wraps) {
    return change(&Paragraph::wordWrap, wraps);
}

TextSc& TextSc::setFontColor(Colour newColour) {
    colour = newColour;
    colourIsKept = true;
    formatRange(0, styledText().size(), {.colour = colour});
    return *this;
}
