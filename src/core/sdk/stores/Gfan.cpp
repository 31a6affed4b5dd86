/*
 * Sends its requests to the SDK object that the root holds, but hears the results through the
 * launcher: login arrives in `readaneconfig` and payment in `payresult`.
 */
#include "core/HandOver.h"
#include "core/sdk/FuncGfan.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

/// Its SDK reports to the launcher, which passes the results on.
class Gfan : public SdkPlatform, private FuncGfan {
public:
    using SdkPlatform::SdkPlatform;

private:
    SdkObject* sdk() const override { return rt.brevPlatGfanExt.get(); }

    void initSdk(const HandOver& source) override {
        // `FuncGfan` is a private base, so the conversion to it works only inside this class.
        // Without a `getGate` the launcher is not given the bridge here.
        if (source.getGate) source.getGate(*this);
    }

    void login() override { call("login", {""}); }
    void changeAccount(SwitchFrom) override { call("logout", {""}); }

    void readaneconfig(const std::string& userId, const std::string& token) override {
        // The SDK reports no name, so that field is sent empty.
        sendLogin(loginQuery().add("gfuid", userId).addEncoded("gfsession", token).add("gfname", ""),
                  {userId, token});
    }

    bool isComplete(const PayOrder& order) const override { return order.id() && order.amount(); }
    void getPayApi(const PayOrder& order, int) override {
        // The SDK takes one string with the amount first: order 88 for 6 goes out as "6,88".
        call("pay", {order.amount().text() + "," + order.id().text()});
    }
    void payresult() override { checkOrder(); }
};

}  // namespace

const Store kGfan{.gamePlat = "gf",
                  .orderKey = 21,
                  .create = makePlatform<Gfan>,
                  .cannotLogIn = "调用机锋登录接口失败",
                  .cannotSwitch = "调用机锋切换帐户接口失败",
                  .cannotPay = {"调用机锋接口失败", "获取机锋订单失败"}};
