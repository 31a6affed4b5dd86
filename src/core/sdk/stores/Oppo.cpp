/*
 * Logs in, pays and reports the player's role through the OPPO SDK. A login and an account switch
 * pass the same pair of callbacks, so both end in the same login request, which identifies the
 * player by the token alone.
 */
#include "core/records/Player.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr const char* kGameId = "1650";

class Oppo : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    // One SDK call does the whole switch, without a separate logout. The token callback must stay
    // in second place.
    void changeAccount(SwitchFrom) override { call("reLogin", {ignored(), getTokenOppo()}); }

    void reportRole() override {
        // The record is read at the time of the call, so the name and level are those the root
        // holds at that moment.
        const Player player{rt.oCub};
        call("submitINFO", {kGameId, rt.currentServerId, player.name(), player.level()});
    }

    void onActivate() override { call("floaticon", {true}); }
    void onDeactivate() override { call("floaticon", {false}); }

private:
    void initSdk(const HandOver&) override {
        call("init", {onANETip(), rt.build.appKey, rt.build.appSecret});
    }
    /// The first callback tells of the login; only the second brings the token.
    void login() override { call("login", {ignored(), getTokenOppo()}); }

    SdkCallback getTokenOppo() const {
        return [this](const std::string& token) {
            sendLogin(loginQuery().addEncoded("opsession", token), {token});
        };
    }

    void getPayApi(const PayOrder& order, int) override {
        // The SDK wants a name and a description, and the product name fills both.
        const Value description = order.productName();
        call("pay",
             {paySuccess(), order.id(), order.amount(), order.productName(), description, order.notifyUrl()});
    }
};

}  // namespace

const Store kOppo{.gamePlat = "op",
                  .orderKey = 31,
                  .create = makePlatform<Oppo>,
                  .cannotSwitch = "调用OPPO切换帐户接口失败",
                  .cannotSwitchFromSettings = "调用安OPPO换帐户接口失败"};
