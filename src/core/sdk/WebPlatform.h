#pragma once

#include "core/sdk/StorePlatform.h"

/// "qq", the web edition. The hosting page has logged the player in, and it takes the payments too.
class WebPlatform : public StorePlatform {
public:
    explicit WebPlatform(Main& rt) : StorePlatform(rt, {.hasLoginScreen = false}) {}

    void startLogin(const HandOver& source) override;
    std::string priceText(const PayTier& tier) const override;
    PayOffer offerFor(const PayTier& tier) const override;
};
