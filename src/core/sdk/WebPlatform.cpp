/*
 * Takes over the login that the hosting page has made and goes straight to the game start. Prices
 * are shown in Q points, and there is a single pay method whatever the tier.
 */
#include "core/sdk/WebPlatform.h"

#include "core/HandOver.h"
#include "core/Main.h"
#include "core/data/FuncConfig.h"
#include "core/records/PayRatio.h"

namespace {

constexpr int kOrderKey = 7;
constexpr int kPointsPerYuan = 10;

}  // namespace

void WebPlatform::startLogin(const HandOver& source) {
    // A field that the page leaves unset keeps the root's present value.
    if (source.user_id) rt.user_id = source.user_id;
    if (source.user_sk) rt.user_sk = source.user_sk;
    if (source.version) FuncConfig::setVersionBlock(rt, source.version);
    rt.removeServerLogin();
    rt.updateGameStart();
}

// A tier of 6 yuan reads "60 Q点得".
std::string WebPlatform::priceText(const PayTier& tier) const {
    return std::to_string(tier.price().toLong() * kPointsPerYuan) + " Q点得";
}

PayOffer WebPlatform::offerFor(const PayTier&) const {
    return {.methods = {{kOrderKey}}};
}
