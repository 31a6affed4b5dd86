/*
 * Lays the alert board over the usual pop-up backdrop.
 */
#include "core/window/Win_Alert_Ctrl.h"

#include "toolkit/assets/FuncRes.h"

void Win_Alert_Ctrl::addBg() {
    Win_Small_Ctrl::addBg();
    add(FuncRes::getResByName("bg.winboardtoosmall"), {245, 130});
}
