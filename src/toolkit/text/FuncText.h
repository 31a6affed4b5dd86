#pragma once

#include "toolkit/Colours.h"
#include "toolkit/text/TextSc.h"

/// Wrapped labels, already placed at their box: left-aligned, centred and right-aligned. They let the pointer
/// through, so a caption never blocks its button.
namespace FuncText {

Label getTextField(const Rect& box, const Value& text, Colour colour, int size);
Label getTextFieldC(const Rect& box, const Value& text, Colour colour, int size);
Label getTextFieldR(const Rect& box, const Value& text, Colour colour, int size);

}  // namespace FuncText
