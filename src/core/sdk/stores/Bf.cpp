/*
 * Logs in and pays through the Bf SDK, with the callback passed in each call. The login answers
 * with one string, which is sent as both session and user id.
 */
#include "core/records/Player.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr const char* kAppId = "949458";

class Bf : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

private:
    void login() override { call("login", {loginSuccessBf()}); }
    void changeAccount(SwitchFrom from) override {
        // Only a switch from the settings logs out first; from the zone screen the login call
        // alone is made.
        if (from == SwitchFrom::Settings) call("logout");
        login();
    }

    SdkCallback loginSuccessBf() const {
        return [this](const std::string& session) {
            sendLogin(loginQuery().add("bfsession", session).add("bfuid", session), {session});
        };
    }

    void getPayApi(const PayOrder& order, int) override {
        const Player player{rt.oCub};
        // The arguments go by position, and the order id is needed twice, in fourth and in last
        // place.
        call("pay", {paySuccess(), kAppId, rt.build.appKey, order.id(), order.productName(),
                     order.notifyUrl(), order.amount(), kGameTitle, player.name(), order.productId(),
                     player.id(), rt.currentServerId, order.id()});
    }
};

}  // namespace

const Store kBf{.gamePlat = "bf", .orderKey = 43, .create = makePlatform<Bf>};
