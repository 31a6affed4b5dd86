#include "toolkit/text/FuncText.h"

Label FuncText::getTextField(const Rect& box, const Value& text, Colour colour, int size) {
    return std::make_shared<TextSc>(box, text, colour, size);
}

Label FuncText::getTextFieldC(const Rect& box, const Value& text, Colour colour, int size) {
    Label label = getTextField(box, text, colour, size);
    label->setAlign(Align::Center);
    return label;
}

Label FuncText::getTextFieldR(const Rect& box, const Value& text, Colour colour, int size) {
    Label label = getTextField(box, text, colour, size);
    label->setAlign(Align::Right);
    return label;
}
