/*
 * Connects platform "wdj" to its SDK. First login and account change end in the same callback,
 * which splits the answer into user id, name and session. Payment asks for a complete order, and
 * checks it only after a result that is not empty.
 */
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr const char* kAppId = "100003369";

class Wandoujia : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

private:
    void initSdk(const HandOver&) override { call("init", {kAppId, rt.build.appKey}); }
    void login() override { call("login", {loginSuccess()}); }
    void changeAccount(SwitchFrom) override { call("reLogin", {loginSuccess()}); }

    SdkCallback loginSuccess() const {
        return [this](const std::string& result) {
            const Value fields = Value(result).split();
            const Value userId = fields[0], name = fields[1], session = fields[2];
            // The name is taken over only along with a session, so a failed login leaves the
            // current one as it was.
            if (session) rt.currentGameName = name.text();
            sendLogin(loginQuery()
                          .add("wdjuid", userId)
                          .add("wdjsession", session)
                          .addEncoded("wdjname", name.text()),
                      {userId, session});
        };
    }

    bool isComplete(const PayOrder& order) const override {
        // The product name is required too, because `getPayApi` hands it to the SDK.
        return order.id() && order.amount() && order.productName();
    }
    void getPayApi(const PayOrder& order, int) override {
        call("pay", {order.amount(), order.id(), kGameTitle, order.productName(), paySuccessUnlessEmpty()});
    }
};

}  // namespace

const Store kWandoujia{.gamePlat = "wdj",
                       .orderKey = 23,
                       .create = makePlatform<Wandoujia>,
                       .cannotLogIn = "调用豌豆荚登录接口失败",
                       .cannotSwitch = "调用豌豆荚切换帐户接口失败",
                       .cannotPay = {"调用豌豆荚接口失败", "获取豌豆荚订单失败"},
                       .traits = {.isVariantEdition = true}};
