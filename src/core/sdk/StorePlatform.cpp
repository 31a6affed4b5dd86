#include "core/sdk/StorePlatform.h"

#include "core/Main.h"
#include "core/pay/OwnChannels.h"
#include "core/records/PayRatio.h"
#include "core/sdk/BrevExtension.h"
#include "core/sdk/WebPlatform.h"
#include "core/sdk/stores/Stores.h"

std::unique_ptr<StorePlatform> StorePlatform::create(Main& rt) {
    for (const Store* store : kStores) {
        if (rt.gamePlat == store->gamePlat) return store->create(rt, *store);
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
    return rt.gamePlat == "uc" || rt.gameChannelId == "1018";
}

bool StorePlatform::showsCommunityLinks() const {
    return rt.gamePlat != "dl";
}

bool StorePlatform::hasOwnAccounts() const {
    return rt.gamePlat == "60" || rt.gamePlat == "bv" || rt.gamePlat == "ios";
}

bool StorePlatform::hasLoginScreen() const {
    return rt.gamePlat != "qq";
}

bool StorePlatform::checksForUpdates() const {
    return rt.isMobile() && rt.gamePlat != "nd";
}

const char* StorePlatform::titleClip() const {
    return rt.gamePlat == "nd" ? "load.start_textMC2" : "load.start_textMC";
}

bool StorePlatform::isVariantEdition() const {
    return rt.gamePlat == "wdj" || rt.gamePlat == "60";
}

bool StorePlatform::sellsGold() const {
    return rt.gamePlat != "bv" || rt.gameChannelId != "1018";
}

bool StorePlatform::takesPrepaidCards() const {
    return rt.gamePlat == "bv" || rt.gamePlat == "60";
}

std::string StorePlatform::priceText(const PayTier& tier) const {
    return "充" + tier.price().text() + "元得";
}

PayOffer StorePlatform::offerFor(const PayTier& tier) const {
    PayOffer offer;
    if (!sellsGold()) return offer;
    for (int method = 0; method < std::ssize(OwnChannels::kAll); ++method) {
        if (tier.takesMethod(method)) offer.methods.push_back(OwnChannels::kAll[method]);
    }
    // Without a choice it is Alipay, whichever flag is set.
    if (offer.methods.size() < 2) offer.methods = {OwnChannels::kAlipay};
    return offer;
}
