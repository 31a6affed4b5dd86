#pragma once

#include "faults/Faults.h"

/// A player who taps, drags, types and presses back at random, but mostly where it does something.
class Monkey {
public:
    Monkey(Client& client, Dice& dice) : client(client), dice(dice) {}

    /// One input event, and the frame that it causes.
    void act();

private:
    void tapControl();
    void tapAnywhere();
    void drag();
    void type();
    void pressKey();
    void pressBack();
    void switchFocus();
    Point anywhere();

    Client& client;
    Dice& dice;
};
