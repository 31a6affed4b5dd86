/*
 * Forwards payment calls to the native context, whose answers come back later as status events
 * through the base's listener map. Each listener is therefore stored before the native call that
 * can trigger it.
 */
#include "core/sdk/BrevExtension.h"

#include "platform/io/Log.h"

BrevExtension::BrevExtension(NativeBridge& bridge, Listener brevTipListener, bool isdebug)
    : Extension(bridge, EXTENSION_ID, std::move(brevTipListener), isdebug) {
    // An empty listener makes a code known, so an event that comes before its listener is set is
    // dropped instead of going to `onOtherStatus`.
    for (const char* code : {"alipayBack", "iapPayBack", "unionpayBack", "baiduPushMessage"}) {
        listeners[code] = nullptr;
    }
}

void BrevExtension::alipayPay(const std::string& order, Listener alipayBackListener) {
    listeners["alipayBack"] = std::move(alipayBackListener);
    context->call("alipayPay", {order});
}

void BrevExtension::iapInit(Listener iapBackListener) {
    listeners["iapPayBack"] = std::move(iapBackListener);
    context->call("iapInit");
}

void BrevExtension::iapBuy(const std::string& productId) {
    if (isdebug) Log::debug("IAP:" + productId);
    context->call("iapBuy", {productId});
}

void BrevExtension::onInvoke(const std::vector<std::string>& arguments) {
    if (!arguments.empty()) context->call("alipayBackURL", {arguments.front()});
}
