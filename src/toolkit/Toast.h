#pragma once

#include <string>

class RootBase;

namespace FuncConfirm {

/// Slides a banner with `text` in from the top and out again, above everything. It cuts short the one before.
void stateTweenMc(RootBase& rt, const std::string& text);

}  // namespace FuncConfirm
