#pragma once

#include "core/pay/PayMethod.h"
#include "core/records/PayRatio.h"

class Main;

/// The two requests of a payment. The server creates every order, and it alone decides that one was paid.
namespace Orders {

void create(Main& rt, const PayMethod& method, const PayTier& tier);
/// Asks whether the order created last has been paid.
void check(Main& rt, int orderKey, int code = PayMethod::kCheck);

/// What an adapter says when it cannot start a payment.
struct Complaints {
    const char* noSdk = "调用接口失败";
    const char* badOrder = "获取订单失败";
};

/// Shows the complaint that applies, if any.
bool canPay(Main& rt, const Complaints& complaints, bool hasSdk, bool isOrderComplete);

}  // namespace Orders
