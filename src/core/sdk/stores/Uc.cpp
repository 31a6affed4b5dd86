/*
 * Connects platform "uc" to an SDK that reports through one status handler instead of a callback
 * for each call. Its init event starts the login, its login event fetches the session and sends
 * it, and its pay event has the order checked. An account change only logs out; the logout event
 * then brings the new login.
 */
#include "core/data/Pipeline.h"
#include "core/records/Player.h"
#include "core/records/Zone.h"
#include "core/sdk/stores/SdkPlatform.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "toolkit/Toast.h"

namespace {

constexpr int kLogLevel = 2, kGameId = 540081, kCpId = 38106, kServerId = 3049;
constexpr int kSuccess = 0;
/// A login is sent on this code, and not on success.
constexpr int kLoginOver = -600;

class Uc : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    /// The login waits for the SDK's init.
    void startLogin(const HandOver&) override { rt.updateServerLogin(); }

    void reportRole() override {
        const Player player{rt.oCub};
        const Value role = Value::object({{"roleId", player.id()},
                                          {"roleName", player.name()},
                                          {"roleLevel", player.level()},
                                          {"zoneId", rt.currentServerId},
                                          {"zoneName", Zone{rt.oServerDic[rt.currentServerId]}.name()}});
        call("submitExtendData", {"loginGameRole", role.json()});
    }

    void leave() override {
        call("exitSDK");
        Runtime::current().application.exit();
    }

private:
    void initSdk(const HandOver&) override {
        // Set before "initSDK", so that no status of the init can arrive without a handler.
        sdk()->onStatus = [this](const std::string& type, const Value& code) { initSuccessUc(type, code); };
        call("initSDK", {false, kLogLevel, kGameId, kCpId, kServerId, kGameTitle, true, true});
    }

    void login() override {
        // Checks for the SDK object itself, since the status handler calls this without going
        // through the base class's guards.
        if (requireSdk(store.cannotLogIn)) call("login", {false, "", Value()});
    }
    void changeAccount(SwitchFrom) override { call("logout"); }

    void initSuccessUc(const std::string& type, const Value& code) {
        if (type == "InitSDK") onInit(code);
        // A "Login" status with code 0 therefore does nothing; only -600 leads on to `onLogin`.
        if (type == "Login" && code == kLoginOver) onLogin();
        if (type == "Pay" && code == kSuccess) checkOrder();
        if (type == "Logout") {
            FuncSetData::returnToLogin(rt);
            // Opens the SDK's login again whether the player asked for the logout through
            // `changeAccount` or the SDK reported one by itself.
            login();
        }
    }

    void onInit(const Value& code) {
        // Any code but 0 ends here with the toast: no login starts and no float button is created.
        if (code != kSuccess) return FuncConfirm::stateTweenMc(rt, store.cannotLogIn);
        login();
        call("createFloatButton");
    }

    void onLogin() const {
        // The session is not in the status, so it is fetched here; an empty one is stopped in
        // `sendLogin`.
        sessionSender("ucsession")(call("getSid").text());
        call("showFloatButton", {0, 0, true});
    }

    void getPayApi(const PayOrder& order, int) override {
        const Player player{rt.oCub};
        // Takes no callback: the result comes back as a "Pay" status.
        call("pay", {false, order.amount(), 0, player.id(), player.name(), player.level(), order.id()});
    }
};

}  // namespace

const Store kUc{.gamePlat = "uc",
                .orderKey = 27,
                .create = makePlatform<Uc>,
                .cannotLogIn = "调用九游UC登录接口失败",
                .cannotSwitch = "调用九游UC切换帐户接口失败",
                .cannotPay = {"调用九游UC接口失败", "获取九游UC订单失败"},
                .traits = {.hidesMaker = true}};
