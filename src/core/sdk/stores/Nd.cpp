#include "core/data/Pipeline.h"
#include "core/sdk/stores/SdkPlatform.h"
#include "platform/Application.h"
#include "platform/Runtime.h"

namespace {

constexpr int kAppId = 114564;
constexpr int kSuccess = 0;

/// The 91 store.
class Nd : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    /// The login screen waits for the SDK's init. Until then the account form must not show in its place.
    void startLogin(const HandOver&) override {
        rt.removeServerLogin();
        if (!sdk()) rt.updateServerLogin();
    }

    void onActivate() override { call("ndToolBarShow", {1}); }
    void onDeactivate() override { call("ndToolBarHide"); }

    /// The SDK shows its pause page to a player who comes back from another app.
    void onThrottle(bool isThrottled) override {
        if (!sdk()) return;
        if (isThrottled) {
            if (!call("ndCheckAppOnForeground")) isAppForeground = false;
        } else if (!isAppForeground) {
            call("ndPause");
            isAppForeground = true;
        }
    }

    bool showOwnExitDialog() override {
        call("ndExit");
        return true;
    }

private:
    void initSdk(const HandOver&) override {
        sdk()->onStatus = [this](const std::string& code, const Value& level) {
            NdStatusHandler(code, level);
        };
        call("init91SDK", {kAppId, rt.build.appKey, 0});
        call("ndSetRestartWhenSwitchAccount", {true});
    }

    void login() override { call("ndLogin"); }
    void changeAccount(SwitchFrom) override {
        call("ndLogout", {1});
        login();
    }

    void NdStatusHandler(const std::string& code, const Value& level) {
        if (code == "NdInitFunction") onInit(level);
        if (code == "NdLoginFunction" && level == kSuccess) onLogin();
        // No screen follows, because the SDK restarts the game.
        if (code == "NdSetOnSwitchAccountListenerFunction") FuncSetData::setGameExit(rt);
        if (code == "NdUniPayAsynFunction" && level == kSuccess) checkOrder();
        if (code == "NdExitFunction") Runtime::current().application.exit();
    }

    void onInit(const Value& level) {
        if (level != kSuccess) return Runtime::current().application.exit();
        login();
        rt.updateServerLogin();
    }

    void onLogin() const {
        const Value session = call("ndGetSessionId"), userId = call("ndGetLoginUin"),
                    name = call("ndGetNickName");
        sendLogin(
            loginQuery().add("ndsession", session).add("nduid", userId).addEncoded("ndname", name.text()),
            {session, userId});
    }

    void getPayApi(const PayOrder& order, int) override {
        const double price = order.amount().toNumber(), listPrice = price;
        const Value description = order.productName();
        call("ndUniPayAsyn", {order.id().text(), order.productId().text(), order.productName(), price,
                              listPrice, 1, description});
    }

    bool isAppForeground = true;
};

}  // namespace

/// The store updates the game itself, and has its own title for the start screen.
const Store kNd{.gamePlat = "nd",
                .orderKey = 15,
                .create = makePlatform<Nd>,
                .traits = {.checksForUpdates = false, .titleClip = "load.start_textMC2"}};
