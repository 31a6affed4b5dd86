/*
 * Places the boards, counters and preview icons that the battle windows share, adding them
 * straight to the parent they are given.
 */
#include "screens/battle/ModeViews.h"

#include "toolkit/views/Pieces.h"

using namespace Pieces;

void ModeViews::addBoards(MC& window, std::string_view title, WideBoard wide) {
    // The wide board takes the named side, and the narrow one fills the other.
    const bool isLeft = wide == WideBoard::Left;
    addPicture(window, "bg.winboardsmall", {isLeft ? 565.0 : 20.0, 60});
    addPicture(window, "bg.winboardmiddle", {isLeft ? 15.0 : 410.0, 60});
    addTitle(window, title);
}

void ModeViews::addCounter(MC& parent, int position, const View& counter) {
    // Position 0 lies at x 645, and position 1 at 800.
    MC& plate = parent.addGroup({645 + 155.0 * position, 16});
    addPicture(plate, "bg.trainbgsmall");
    plate.add(counter, {8, 4});
}

void ModeViews::addPreviewIcon(MC& parent, std::string_view picture, Point place, Func::Action open) {
    MC& icon = parent.addGroup(place);
    addPicture(icon, picture);
    // Added after the picture, so that it shines on top.
    Func::zoom(addClip(icon, "icon.iconshineMC", {12, 10}), 0.55);
    Func::click(icon, std::move(open));
}
