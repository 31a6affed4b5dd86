/*
 * Starts a purchase by one of three roads: the iOS channel's own, the web portal, or the methods
 * that the platform offers. An in-app purchase does not report back through `start`: its receipt
 * arrives at the callback that `prepare` registers, and goes to the server from there.
 */
#include "core/pay/Purchase.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/pay/Orders.h"
#include "core/pay/OwnChannels.h"
#include "core/sdk/BrevExtension.h"
#include "core/sdk/StorePlatform.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/io/Log.h"
#include "toolkit/Toast.h"

namespace {

constexpr const char* kInAppChannel = "2001";
constexpr const char* kIosAlipayChannel = "2002";
constexpr const char* kPortalPage = "home.php?mod=space&do=bvapp&appid=201";

void iapBack(Main& rt, const std::string& receipt) {
    // A receipt that does not parse becomes an empty value, and so ends in the same warning as one
    // without a transaction.
    const Value transaction = Value::parse(receipt).value_or(Value())["transactionIdentifier"];
    if (transaction.text().empty()) return Log::warning("the store's purchase result names no transaction");
    rt.currentIosPayId = transaction.text();
    // `addEncoded` is needed because `add` alone would leave any '%' or '+' in the receipt as it
    // is.
    FuncSetData::sendAction(rt, Query::key("p51").addEncoded("p", receipt), PayMethod::kCreate,
                            "动作IOS订单串");
}

void buyInApp(Main& rt, const PayTier& tier) {
    if (!rt.brevAneExt) return FuncConfirm::stateTweenMc(rt, "调用苹果接口失败。");
    // The product's name is made from the price: a price of 6 asks for "purchase.card.6".
    rt.brevAneExt->iapBuy("purchase.card." + tier.price().text());
}

void buyOnIos(Main& rt, const PayTier& tier) {
    if (rt.gameChannelId == kInAppChannel) buyInApp(rt, tier);
    if (rt.gameChannelId == kIosAlipayChannel) Orders::create(rt, OwnChannels::kAlipay, tier);
}

void openPortal(Main& rt) {
    const std::string& portal = rt.build.webPortal;
    if (portal.empty()) {
        Log::warning("the build names no web portal, so no top-up page can open");
        return FuncConfirm::stateTweenMc(rt, "充值网址未设置，无法打开充值页面。");
    }
    rt.removeWinPay();
    // The slash is added only where the configured address does not end in one.
    Runtime::current().application.openPage(portal + (portal.ends_with('/') ? "" : "/") + kPortalPage);
}

}  // namespace

void Purchase::prepare(Main& rt) {
    if (rt.gameDevice != "ios" || rt.gameChannelId != kInAppChannel || !rt.brevAneExt) return;
    rt.brevAneExt->iapInit([&rt](const std::string& receipt) { iapBack(rt, receipt); });
}

PayOffer Purchase::start(Main& rt, const PayTier& tier) {
    if (rt.gameDevice == "ios") {
        buyOnIos(rt, tier);
    } else if (rt.gameType == "sns" && rt.gamePlat == "bv") {
        openPortal(rt);
    } else if (const PayOffer offer = rt.platform->offerFor(tier); offer.methods.size() == 1) {
        // With a single method there is nothing to choose, so the order is created at once.
        Orders::create(rt, offer.methods.front(), tier);
    } else {
        // Several methods go back for the player to choose from. An offer with none looks to the
        // caller like a purchase already started.
        return offer;
    }
    return {};
}
