#pragma once

#include "core/window/Win_Ctrl.h"
#include "screens/shop/PayChooser.h"
#include "screens/shop/PayNavBar.h"

/// The top-up window: the award for topping up, the next VIP goal and the price tiers.
class Win_Pay_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;

    void updateAward();
    void addAward(MC& panel, const PayRatio& ratio);
    void updateTiers();
    std::string bannerText() const;
    View tierTile(const PayTier& tier, int position) const;
    void addCardPayment(MC& panel);

    void buy(const PayTier& tier);
    void openCardForm();

    Layer award_MC{*this}, tiers_MC{*this};
    PayNavBar nav{rt, *this};
    PayChooser chooser{rt, *this};
};
