/*
 * Chooses the platform object for the root's `gamePlat` and supplies the base behaviour that
 * stores and the web edition override: showing the login screen, leaving by hiding the app, and
 * working out what a tier costs and how it can be paid.
 */
#include "core/sdk/StorePlatform.h"

#include "core/Main.h"
#include "core/pay/OwnChannels.h"
#include "core/records/PayRatio.h"
#include "core/sdk/BrevExtension.h"
#include "core/sdk/WebPlatform.h"
#include "core/sdk/stores/Stores.h"

namespace {

/// The channel whose build is only for show: it names no maker and sells nothing.
constexpr const char* kShowcaseChannel = "1018";

struct OwnAccountPlatform {
    const char* gamePlat;
    PlatformTraits traits;
};

constexpr OwnAccountPlatform kOwnAccountPlatforms[] = {
    {"bv", {.hasOwnAccounts = true, .takesPrepaidCards = true}},
    {"60", {.hasOwnAccounts = true, .isVariantEdition = true, .takesPrepaidCards = true}},
    {"ios", {.hasOwnAccounts = true}},
};

}  // namespace

// The first match wins, and stores are tried before the own-account names. An unknown name still
// gets a plain platform with default traits, where `hasOwnAccounts` is false.
std::unique_ptr<StorePlatform> StorePlatform::create(Main& rt) {
    for (const Store* store : kStores) {
        if (rt.gamePlat == store->gamePlat) return store->create(rt, *store);
    }
    for (const OwnAccountPlatform& own : kOwnAccountPlatforms) {
        if (rt.gamePlat == own.gamePlat) return std::make_unique<StorePlatform>(rt, own.traits);
    }
    if (rt.gamePlat == "qq") return std::make_unique<WebPlatform>(rt);
    return std::make_unique<StorePlatform>(rt);
}

void StorePlatform::startLogin(const HandOver&) {
    rt.updateServerLogin();
}

void StorePlatform::leave() {
    rt.brevAneExt->appHidden();
}

bool StorePlatform::hidesMaker() const {
    return traits.hidesMaker || rt.gameChannelId == kShowcaseChannel;
}

// The trait is true by default, but off mobile the answer is false whatever it says.
bool StorePlatform::checksForUpdates() const {
    return rt.isMobile() && traits.checksForUpdates;
}

// Both conditions must hold to stop the sale: channel 1018 sells nothing on "bv", but the same
// channel id on "ios" still sells.
bool StorePlatform::sellsGold() const {
    return rt.gamePlat != "bv" || rt.gameChannelId != kShowcaseChannel;
}

std::string StorePlatform::priceText(const PayTier& tier) const {
    return "充" + tier.price().text() + "元得";
}

PayOffer StorePlatform::offerFor(const PayTier& tier) const {
    PayOffer offer;
    if (!sellsGold()) return offer;
    // The index is also the method number that the tier is asked about, so reordering `kAll` would
    // change which flag belongs to which method.
    for (int method = 0; method < std::ssize(OwnChannels::kAll); ++method) {
        if (tier.takesMethod(method)) offer.methods.push_back(OwnChannels::kAll[method]);
    }
    // Without a choice it is Alipay, whichever flag is set.
    if (offer.methods.size() < 2) offer.methods = {OwnChannels::kAlipay};
    return offer;
}
