/*
 * Opens a full-screen window: backdrop and return button come first, then the caller is hidden and
 * the subclass draws its content.
 */
#include "core/window/Win_Ctrl.h"

#include "toolkit/views/Backdrop.h"
#include "toolkit/views/Buttons.h"

void Win_Ctrl::open() {
    addBg();
    addButton();
    hideCaller();
    addFrame();
}

void Win_Ctrl::addBg() {
    add(FuncGame::getBackdrop());
}

void Win_Ctrl::addButton() {
    FuncGame::addButtonSmall(*this, kReturnPlace, ButtonStyle::Return, "返回", [this] { returnToCaller(); });
}
