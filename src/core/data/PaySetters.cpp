/*
 * Takes the replies about prices and orders. A reply that creates an order passes it to a payment
 * adapter or to the store platform, and a later check reply removes the payment window.
 * `payRoutes` joins fixed action keys with the keys worked out from the list of stores.
 */
#include "core/Main.h"
#include "core/data/Routes.h"
#include "core/pay/OwnChannels.h"
#include "core/sdk/BrevExtension.h"
#include "core/sdk/StorePlatform.h"
#include "core/sdk/stores/Stores.h"
#include "toolkit/Func.h"

namespace {

void setPayratio(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oPayratio, reply["payratio"], rt.win_Pay_Ctrl);
}

void setPayszf(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oPayszf, reply["payszf"], rt.win_Payszf_Ctrl);
}

// The adapter is a template argument, so each payment method gets a plain function that fits
// `Route::Setter`. A code other than create or check only stores the order.
template <void (*adapter)(Main&, const PayOrder&)>
void setOwnPay(Main& rt, const Value& reply, int code) {
    if (!store(rt.oPalipay, reply["palipay"])) return;
    if (code == PayMethod::kCreate) adapter(rt, PayOrder{rt.oPalipay});
    if (code == PayMethod::kCheck) rt.removeWinPay();
}

void setStorePay(Main& rt, const Value& reply, int code) {
    if (!store(rt.oPalipay, reply["palipay"])) return;
    // The platform names its own check code; any other code counts as an order to pay and is
    // passed on with it.
    if (code == rt.platform->checkCode()) return rt.removeWinPay();
    rt.platform->pay(PayOrder{rt.oPalipay}, code);
}

void setQQPay(Main&, const Value& reply, int) {
    // The order is not stored here: its amount goes straight to the page's script, and without an
    // amount nothing is called.
    if (const Value amount = PayOrder{reply["palipay"]}.amount()) Func::callJs("toDialogBuy", amount.text());
}

void setSZPay(Main& rt, const Value& reply, int) {
    if (!store(rt.oPalipay, reply["palipay"])) return;
    rt.removeWinPayszf();
    rt.removeWinPay();
}

void setIosPay(Main& rt, const Value& reply, int) {
    // Both 1 and 2 finish the purchase; any other `rs` leaves it, and the payment window, as they
    // are.
    if (reply["rs"] != 1 && reply["rs"] != 2) return;
    if (rt.brevAneExt) rt.brevAneExt->iapBuyFinish(rt.currentIosPayId);
    rt.removeWinPay();
}

/// The create key and the check key of every store.
std::string storeKeys() {
    std::string keys;
    for (const Store* each : kStores) {
        // An `orderKey` of, say, 20 adds "p20 p21 ". The trailing space is harmless, as `lists`
        // looks for names between spaces.
        keys += "p" + std::to_string(each->orderKey) + " p" + std::to_string(each->orderKey + 1) + " ";
    }
    return keys;
}

}  // namespace

Routes payRoutes() {
    // Both are static because the routes hold views into this string and the caller gets a view of
    // the array. The string comes first, since the array refers to it.
    static const std::string kStoreKeys = storeKeys();
    static const Route kRoutes[] = {
        {"payratio", "g2", setPayratio},
        {"payszf", "", setPayszf},
        {"", "p1 p2", setOwnPay<FuncAliPay::getAlipayApi>},
        {"", "p3 p4", setOwnPay<FuncMMPay::getPayApi>},
        {"", "p5 p6", setOwnPay<FuncUnionPay::getPayApi>},
        {"", "p9 p10", setOwnPay<FuncTenPay::getPayApi>},
        {"", kStoreKeys, setStorePay},
        {"", "p7", setQQPay},
        {"", "p17", setSZPay},
        {"", "p51", setIosPay},
    };
    return kRoutes;
}
