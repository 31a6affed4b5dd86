#pragma once

#include "core/pay/PayMethod.h"
#include "core/records/PayRatio.h"
#include "toolkit/Layer.h"

class Main;

/// The panel of the top-up window in which the player picks how to pay for a tier.
class PayChooser {
public:
    PayChooser(Main& rt, Container& window) : rt(rt), panel(window) {}

    /// Takes the place of the chooser that is open, if any.
    void show(const PayOffer& offer, const PayTier& tier);

private:
    void showOverWindow(const PayOffer& offer, const PayTier& tier);
    void showAsPanel(const PayOffer& offer, const PayTier& tier);
    void addMethods(MC& row, double pitch, const PayOffer& offer, const PayTier& tier);
    void addReturn(MC& view, Point place);

    Main& rt;
    Layer panel;
};
