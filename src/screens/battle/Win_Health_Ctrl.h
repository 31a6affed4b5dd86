#pragma once

#include "core/window/Win_Ctrl.h"
#include "platform/display/Timer.h"
#include "platform/io/Value.h"

class TextSc;

/// The two ways to fill stamina up at once: the free meal, and a purchase.
class Win_Health_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    static constexpr int kPurchaseCode = 1, kMealCode = 10;

    void update() override;

private:
    void addFrame() override;
    void addOffers(MC& panel);
    void addButtons(MC& panel);
    void updateMeal();
    void countDown();

    void eat();
    void buy(const Value& offerId);

    Layer offers_MC{*this}, meal_MC{*this};
    Ref<TextSc> countdownText;
    Timer timer;
};
