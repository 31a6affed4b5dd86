/*
 * Sends a payment's create and check requests on the main channel, and tells an adapter whether it
 * can start.
 */
#include "core/pay/Orders.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/PayOrder.h"
#include "platform/io/Log.h"
#include "toolkit/Toast.h"

namespace {

Query payKey(int number) {
    return Query::key("p" + std::to_string(number));
}

}  // namespace

void Orders::create(Main& rt, const PayMethod& method, const PayTier& tier) {
    FuncSetData::sendAction(rt, payKey(method.orderKey).add("a", tier.id()), method.code);
}

void Orders::check(Main& rt, int orderKey, int code) {
    // Whichever order `rt.oPalipay` holds at this moment is the one checked.
    const PayOrder order{rt.oPalipay};
    if (!order) return Log::warning("a payment was reported, but there is no order to check");
    // An order created with "p1" is checked with "p2".
    FuncSetData::sendAction(rt, payKey(orderKey + 1).add("b", order.id()), code, "动作查询订单状态");
}

bool Orders::canPay(Main& rt, const Complaints& complaints, bool hasSdk, bool isOrderComplete) {
    if (hasSdk && isOrderComplete) return true;
    // When both are lacking, the missing SDK is the one reported.
    FuncConfirm::stateTweenMc(rt, hasSdk ? complaints.badOrder : complaints.noSdk);
    return false;
}
