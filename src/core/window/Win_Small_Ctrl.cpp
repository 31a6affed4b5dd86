/*
 * Opens a pop-up without hiding its caller. The return button does not close this window alone but
 * goes through `cleanWins`, passing the caller along.
 */
#include "core/window/Win_Small_Ctrl.h"

#include "core/Main.h"
#include "toolkit/views/Backdrop.h"
#include "toolkit/views/Buttons.h"

void Win_Small_Ctrl::open() {
    addBg();
    addClose();
    addFrame();
}

void Win_Small_Ctrl::addBg() {
    add(FuncGame::getPopupBackdrop());
}

void Win_Small_Ctrl::addClose() {
    addReturnButton({290, 520});
}

void Win_Small_Ctrl::addReturnButton(Point place) {
    FuncGame::addButtonSmall(*this, place, ButtonStyle::Return, "返回", [this] { rt.cleanWins(ct); });
}
