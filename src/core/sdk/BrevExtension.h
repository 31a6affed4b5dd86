#pragma once

#include "core/sdk/Extension.h"

/// Device ids, the QQ hooks, hiding the app, Alipay and the iOS store.
class BrevExtension : public Extension {
public:
    static constexpr const char* EXTENSION_ID = "com.brevand.ane";

    BrevExtension(NativeBridge& bridge, Listener brevTipListener, bool isdebug);

    void initOpenUDID() { context->call("initOpenUDID"); }
    std::string getOpenUDID() { return context->call("getOpenUDID"); }
    std::string getIDFA() { return context->call("getIDFA"); }

    // The native side has these two names crossed.
    void prismOnResume() { context->call("prismOnPause"); }
    void prismOnPause() { context->call("prismOnResume"); }
    void QQUpdate() { context->call("QQUpdate"); }
    void appHidden() { context->call("appHidden"); }

    void alipayPay(const std::string& order, Listener alipayBackListener);
    void iapInit(Listener iapBackListener);
    void iapBuy(const std::string& productId);
    void iapBuyFinish(const std::string& transactionId) { context->call("iapBuyFinish", {transactionId}); }

    /// The Alipay app returns to the game by starting it with an address.
    void onInvoke(const std::vector<std::string>& arguments);
};
