/*
 * Serves both listings of the game with one class; the store entry supplies the app id and the
 * prefix of the login fields. Requests go out as plain calls, and their results return as status
 * codes, which `dkStatusEventListener` turns into a login, a return to the login screen or an
 * order check.
 */
#include "core/data/Pipeline.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr int kGoldPerYuan = 10;

/// The game is listed there twice, as two apps.
class Duoku : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

private:
    void initSdk(const HandOver&) override {
        // The handler is set before init, so that no status raised by init is missed.
        sdk()->onStatus = [this](const std::string& code, const Value&) { dkStatusEventListener(code); };
        call("DKSdkInit", {store.appId, rt.build.appKey});
        call("DKSetScreen", {0});
    }

    void login() override { call("DKLogin"); }
    void changeAccount(SwitchFrom) override { call("DKLogout"); }

    void dkStatusEventListener(const std::string& code) {
        if (code == "LoginCode") onLogin();
        if (code == "DKLogoutCode") onLogout();
        if (code == "DKCode") checkOrder();
    }

    void onLogin() const {
        // The status event is used only as a signal, so the user's data is fetched here with three
        // calls.
        const Value userId = call("DKUid"), session = call("DKSession"), name = call("DKUserName");
        // For the second listing the fields are `dk2uid`, `dk2session` and `dk2name`.
        const std::string app = store.gamePlat;
        sendLogin(loginQuery()
                      .add(app + "uid", userId)
                      .add(app + "session", session)
                      .addEncoded(app + "name", name.text()),
                  {userId, session});
    }

    void onLogout() {
        FuncSetData::returnToLogin(rt);
        if (requireSdk("调用多酷切换接口失败")) login();
    }

    // The pay call sends both values, so an order that lacks either is not complete.
    bool isComplete(const PayOrder& order) const override { return order.id() && order.amount(); }
    void getPayApi(const PayOrder& order, int) override {
        call("DKUnitPay", {kGoldPerYuan, "金币", order.id(), order.amount(), "购买游戏金币"});
    }
};

// The two listings share the class and the messages, and differ only in platform name, order key
// and app id.
constexpr Store duokuApp(const char* gamePlat, int orderKey, const char* appId) {
    return {.gamePlat = gamePlat,
            .orderKey = orderKey,
            .create = makePlatform<Duoku>,
            .cannotLogIn = "调用多酷登录接口失败",
            .cannotSwitch = "调用多酷切换帐户接口失败",
            .cannotPay = {"调用多酷接口失败", "获取多酷订单失败"},
            .appId = appId};
}

}  // namespace

const Store kDuoku = duokuApp("dk", 19, "2188");
const Store kDuoku2 = duokuApp("dk2", 37, "3959");
