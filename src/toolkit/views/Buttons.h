#pragma once

#include "toolkit/Func.h"

/// The value is the number of the button's picture.
enum class ButtonStyle { Return = 2, Secondary = 3, Confirm = 5, Weighty = 6 };

namespace FuncGame {

/// Labelled buttons, 142 and 202 wide. The caller binds the click.
View getButtonSmall(ButtonStyle style, const std::string& caption);
View getButtonBig(ButtonStyle style, const std::string& caption);

/// Adds a labelled button at `place` and binds its click.
MC& addButtonSmall(Container& parent, Point place, ButtonStyle style, const std::string& caption,
                   Func::Action action);
MC& addButtonBig(Container& parent, Point place, ButtonStyle style, const std::string& caption,
                 Func::Action action);
/// The same for a picture of the main library that carries its own lettering.
MC& addPictureButton(Container& parent, Point place, std::string_view picture, Func::Action action);

/// Lays a dark cover that takes the taps over the small or big button at `place`.
void coverButtonSmall(Container& parent, Point place);
void coverButtonBig(Container& parent, Point place);

}  // namespace FuncGame
