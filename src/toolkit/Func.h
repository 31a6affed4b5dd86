#pragma once

#include <cstdint>

#include "platform/io/Value.h"
#include "toolkit/MC.h"
#include "toolkit/text/FuncInput.h"
#include "toolkit/text/Highlight.h"

/// The small operations that every screen is written with.
namespace Func {

using Action = std::function<void()>;

void size(DisplayObject& object, double width, double height);
void zoom(DisplayObject& object, double rate);
/// Hides an object, if there is one, and takes it out of its parent.
void rm(DisplayObject* object);

/// On every click: the click sound, then `action`. A click also reaches the clickable containers around it.
void click(DisplayObject& object, Action action);

/// Makes a clip play once and rest on its last frame.
void stop(Clip& clip);
/// Runs `action` each time the clip shows its last frame, in place of any earlier action or stop.
void addFuncAtLastFrame(Clip& clip, Action action);

/// Makes a field empty itself whenever it gains the focus.
void inputFoucs(InputSc& field);

/// Calls a function of the hosting web page.
void callJs(const std::string& function, const std::string& argument);

/// "01:02:05"; a negative count shows as zero.
std::string fmtTimeHHMMSS(std::int64_t seconds);
/// From 10000 upwards in whole units of 万.
std::string getNumWan(const Value& amount);

}  // namespace Func
