/*
 * Gives the Le SDK its login and logout callbacks once, at init, so the later login call passes
 * none. A login is sent on as `lesession`, and each payment carries its own callback.
 */
#include "core/data/Pipeline.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr const char* kAppId = "79104857469653564777";

class Le : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    /// The SDK's init has started the login already.
    void startLogin(const HandOver&) override { rt.updateServerLogin(); }

private:
    void initSdk(const HandOver&) override { call("init", {loginSuccessLe(), logoutSuccessLe(), kAppId}); }
    void login() override { call("login"); }

    SdkCallback loginSuccessLe() const { return sessionSender("lesession"); }
    // Returns to the login screen without starting a new login.
    SdkCallback logoutSuccessLe() const {
        return [this](const std::string&) { FuncSetData::returnToLogin(rt); };
    }

    void getPayApi(const PayOrder& order, int) override {
        // The product id and the amount go as integers, while the order id keeps its own form.
        call("pay", {paySuccess(), kAppId, rt.build.appKey, order.productId().toInt(), order.amount().toInt(),
                     order.id(), order.notifyUrl()});
    }
};

}  // namespace

const Store kLe{.gamePlat = "le", .orderKey = 41, .create = makePlatform<Le>};
