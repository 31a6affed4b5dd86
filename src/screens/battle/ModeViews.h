#pragma once

#include "platform/display/TextField.h"
#include "platform/io/Value.h"
#include "toolkit/Func.h"
#include "toolkit/MC.h"

/// The pieces that the windows of the battle modes share.
namespace ModeViews {

/// For the window's main button.
inline constexpr Point kActionPlace{738, 555};

/// A title over a narrow board and a wide one.
enum class WideBoard { Left, Right };
void addBoards(MC& window, std::string_view title, WideBoard wide);

/// A small counter on a plate, beside the title. Positions count from 0.
void addCounter(MC& parent, int position, const View& counter);
/// A picture with a shine, which opens a reward preview.
void addPreviewIcon(MC& parent, std::string_view picture, Point place, Func::Action open);

}  // namespace ModeViews
