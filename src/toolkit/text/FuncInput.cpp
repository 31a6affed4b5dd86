#include "toolkit/text/FuncInput.h"

#include "toolkit/Func.h"

std::shared_ptr<InputSc> FuncInput::getInput(const Rect& box, std::string_view text, Colour colour, int size,
                                             int maxUnits, OnFocus onFocus) {
    auto field = std::make_shared<InputSc>(box.size(), size, colour, maxUnits);
    field->setPosition(box.origin());
    field->setText(text);
    if (onFocus == OnFocus::Empty) Func::inputFoucs(*field);
    return field;
}

std::string FuncInput::textOf(const Ref<InputSc>& field) {
    return field ? field->text() : std::string();
}
