/*
 * Runs the login and payment steps that stores share: a public method checks for the SDK object,
 * then hands over to the store's own virtual step. The SDK answers through callbacks made here,
 * which send a login request or have the order checked. Except for `ignored`, these callbacks hold
 * `this`, so the platform must outlive them.
 */
#include "core/sdk/stores/SdkPlatform.h"

#include <algorithm>

#include "core/data/Pipeline.h"
#include "platform/io/Log.h"
#include "toolkit/Toast.h"

void SdkPlatform::init(const HandOver& source) {
    if (sdk()) initSdk(source);
}

void SdkPlatform::startLogin(const HandOver&) {
    if (requireSdk(store.cannotLogIn)) login();
    // Runs with or without the SDK object; a missing one skips only the store's login.
    rt.updateServerLogin();
}

void SdkPlatform::loginFromButton() {
    if (requireSdk(store.cannotSwitch)) login();
}

void SdkPlatform::switchAccount(SwitchFrom from) {
    const bool worded = from == SwitchFrom::Settings && store.cannotSwitchFromSettings;
    if (requireSdk(worded ? store.cannotSwitchFromSettings : store.cannotSwitch)) changeAccount(from);
}

PayOffer SdkPlatform::offerFor(const PayTier&) const {
    return {.methods = {{store.orderKey}}};
}

void SdkPlatform::pay(const PayOrder& order, int code) {
    if (Orders::canPay(rt, store.cannotPay, sdk() != nullptr, isComplete(order))) getPayApi(order, code);
}

Value SdkPlatform::call(const std::string& operation, const SdkArguments& arguments) const {
    return sdk() ? sdk()->call(operation, arguments) : Value();
}

bool SdkPlatform::requireSdk(const char* complaint) const {
    // Without a complaint the step is still refused, but silently.
    if (!sdk() && complaint) FuncConfirm::stateTweenMc(rt, complaint);
    return sdk() != nullptr;
}

void SdkPlatform::sendLogin(const Query& query, std::initializer_list<Value> credentials) const {
    // One empty credential stops the request: for {"abc", ""} a warning is logged and nothing is
    // sent.
    if (std::ranges::any_of(credentials, [](const Value& credential) { return credential.text().empty(); }))
        return Log::warning("the login result of the platform \"" + rt.gamePlat + "\" is incomplete");
    FuncSetData::getData(rt, {.action = "server", .query = query, .code = AccountRequest::kLogIn});
}

SdkCallback SdkPlatform::sessionSender(const char* key) const {
    // `key` is kept as a bare pointer, so it must outlive the callback, as a string literal does.
    return [this, key](const std::string& session) { sendLogin(loginQuery().add(key, session), {session}); };
}

void SdkPlatform::checkOrder() const {
    Orders::check(rt, store.orderKey, checkCode());
}

SdkCallback SdkPlatform::paySuccess() const {
    return [this](const std::string&) { checkOrder(); };
}

SdkCallback SdkPlatform::paySuccessUnlessEmpty() const {
    return [this](const std::string& result) {
        if (!result.empty()) checkOrder();
    };
}

SdkCallback SdkPlatform::onANETip() const {
    return [this](const std::string& tip) { FuncConfirm::stateTweenMc(rt, "level2:" + tip); };
}

SdkCallback SdkPlatform::ignored() {
    return [](const std::string&) {};
}
