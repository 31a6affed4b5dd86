/*
 * Closes a screen and hides or shows its caller, if any.
 */
#include "core/window/Screen.h"

#include "toolkit/Func.h"

void Screen::rm() {
    Func::rm(this);
}

void Screen::hideCaller() const {
    if (ct) ct->setVisible(false);
}

void Screen::returnToCaller() {
    if (ct) ct->setVisible(true);
    rm();
}
