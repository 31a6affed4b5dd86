#pragma once

#include "toolkit/Layer.h"

class Main;

/// The five tabs along the foot of the top-up, task, board and check-in windows. A window keeps one as a
/// member and calls `update` from its own.
class PayNavBar {
public:
    PayNavBar(Main& rt, Container& window) : rt(rt), tabs(window) {}

    /// Draws the tabs, with the one that `currentPayNavType` names covered.
    void update();

private:
    Main& rt;
    Layer tabs;
};
