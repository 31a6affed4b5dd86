/*
 * Offers two ways to pay within one store and carries the player's choice as an action code:
 * `offerFor` attaches it to the method, and `getPayApi` turns it into the SDK's mode. A first
 * login and an account switch both end in the same `tkey` request.
 */
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr const char* kGameId = "97";
constexpr const char* kZoneId = "1001";
constexpr int kWithAlipay = 1, kWithCoins = 2, kCheck = 3;

class Qidian : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    // The button goes through the account switch, not through `login`.
    void loginFromButton() override { switchAccount(SwitchFrom::ZoneJoin); }

    PayOffer offerFor(const PayTier&) const override {
        // Both methods share the store's order key, so only the action code tells them apart.
        return {.methods = {{store.orderKey, kWithAlipay, "btn.pay201", "支付宝\n充值"},
                            {store.orderKey, kWithCoins, "btn.pay202", "起点币\n充值"}},
                .chooser = PayOffer::Chooser::Panel};
    }
    // Codes 1 and 2 are taken by the two ways to pay, so the check has 3.
    int checkCode() const override { return kCheck; }

private:
    SdkCallback qidianLoginBack() const { return sessionSender("tkey"); }

    SdkCallback qidianSwitchAccountBack() const {
        return [this](const std::string& token) {
            // A switch can start from screens past the login, so these are removed before the
            // token is handled like that of a first login.
            rt.removeGameStart();
            rt.removeServerJoin();
            qidianLoginBack()(token);
        };
    }

    void login() override { call("qidianLogin", {kGameId, qidianLoginBack()}); }
    void changeAccount(SwitchFrom) override {
        call("qidianSwitchAccount", {kGameId, qidianSwitchAccountBack()});
    }

    bool isComplete(const PayOrder& order) const override { return order.id() && order.amount(); }
    void getPayApi(const PayOrder& order, int code) override {
        // Code 2 gives mode 1; code 1, like any other, gives mode 0.
        const int mode = code == kWithCoins ? 1 : 0;
        call("qidianPay", {mode, kGameId, order.amount(), kZoneId, order.id(), paySuccess()});
    }
};

}  // namespace

const Store kQidian{.gamePlat = "qd",
                    .orderKey = 13,
                    .create = makePlatform<Qidian>,
                    .cannotLogIn = "调用起点登录接口失败",
                    .cannotSwitch = "调用起点切换帐户接口失败",
                    .cannotPay = {"调用起点接口失败", "获取起点订单失败"}};
