/*
 * Connects platform "360" to its SDK. First login and account change share one callback, which
 * sends the SDK's answer as "360session"; payments go out with both order and player data.
 */
#include "core/records/Player.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

class Qihoo : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

private:
    void initSdk(const HandOver&) override { call("init"); }
    void login() override { call("login", {loginSuccess360()}); }
    void changeAccount(SwitchFrom) override { call("reLogin", {loginSuccess360()}); }
    SdkCallback loginSuccess360() const { return sessionSender("360session"); }

    // Asks for an amount as well as an id, where the base class needs only an id that is set.
    bool isComplete(const PayOrder& order) const override { return order.id() && order.amount(); }
    void getPayApi(const PayOrder& order, int) override {
        const Player player{rt.oCub};
        // The callback goes first and the order id last; an empty result leaves the order
        // unchecked.
        call("pay",
             {paySuccessUnlessEmpty(), rt.pt_sk, rt.pt_id, order.amount(), order.rate(), order.productName(),
              order.productId(), order.notifyUrl(), kGameTitle, player.name(), player.id(), order.id()});
    }
};

}  // namespace

const Store kQihoo{.gamePlat = "360",
                   .orderKey = 25,
                   .create = makePlatform<Qihoo>,
                   .cannotLogIn = "调用奇虎360登录接口失败",
                   .cannotSwitch = "调用奇虎360切换帐户接口失败",
                   .cannotPay = {"调用奇虎360接口失败", "获取奇虎360订单失败"}};
