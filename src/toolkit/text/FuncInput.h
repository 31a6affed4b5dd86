#pragma once

#include "platform/display/InputField.h"

using InputSc = InputField;

namespace FuncInput {

/// The game's fields empty themselves each time they gain the focus; the account forms keep what was typed,
/// to be corrected.
enum class OnFocus { Empty, Keep };

/// An input field, already placed at its box.
std::shared_ptr<InputSc> getInput(const Rect& box, std::string_view text, Colour colour, int size,
                                  int maxUnits, OnFocus onFocus = OnFocus::Empty);

/// What a field holds; the empty text once it has been removed.
std::string textOf(const Ref<InputSc>& field);

}  // namespace FuncInput
