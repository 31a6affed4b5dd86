#pragma once

#include "toolkit/views/Buttons.h"

/// The row of small buttons along a window's bottom edge, which fills from the right.
namespace BottomTabs {

constexpr Point place(int fromRight) {
    return {790 - 150.0 * fromRight, 555};
}

/// The current tab lies under a cover and takes no taps.
inline void add(Container& bar, int fromRight, const std::string& caption, bool isCurrent,
                Func::Action open) {
    FuncGame::addButtonSmall(bar, place(fromRight), ButtonStyle::Confirm, caption, std::move(open));
    if (isCurrent) FuncGame::coverButtonSmall(bar, place(fromRight));
}

}  // namespace BottomTabs
