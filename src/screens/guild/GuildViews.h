#pragma once

#include "toolkit/views/Pieces.h"

/// The small pieces that several guild windows draw alike.
namespace GuildViews {

inline constexpr Point kDialogTitlePlace{320, 104};
/// The small button opposite the return button, and the second button of the alert frame.
inline constexpr Point kCornerButtonPlace{798, 555}, kDialogButtonPlace{508, 420};

/// One line in the middle of `area`, in smaller type if it is too long for it.
void addCentred(Container& parent, const Rect& area, const Value& text, int size, Colour colour);

/// A name and its value on a bar as large as `area`. Returns the value's label.
TextSc& addFigure(Container& parent, const Rect& area, const char* name, const Value& value, int textSize);

}  // namespace GuildViews
