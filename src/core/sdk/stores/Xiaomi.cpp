/*
 * Connects platform "mi" to its SDK. One operation, "login", serves both the first login and an
 * account change, told apart by a flag, and its callback also hears of a logout.
 */
#include "core/records/Player.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr const char* kAppId = "26202";
constexpr const char* kNoParty = "无";

class Xiaomi : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

private:
    void initSdk(const HandOver&) override { call("init", {kAppId, rt.build.appKey}); }
    void login() override { call("login", {loginSuccessMi(), true}); }
    void changeAccount(SwitchFrom) override { call("login", {loginSuccessMi(), false}); }

    SdkCallback loginSuccessMi() {
        return [this](const std::string& result) {
            // Must come before the split, or the word "logout" would be read as a user id.
            if (result == "logout") return login();
            const Value fields = Value(result).split();
            // The user id comes first here and the token second; both must be filled for the login
            // to be sent.
            const Value userId = fields[0], token = fields[1];
            sendLogin(loginQuery().add("misession", token).add("miuid", userId), {userId, token});
        };
    }

    void getPayApi(const PayOrder& order, int) override {
        const Player player{rt.oCub};
        call("pay", {paySuccess(), order.id(), order.amount(), player.gold(), player.vipLevel(),
                     player.level(), kNoParty, player.name(), player.id(), rt.currentServerId});
    }
};

}  // namespace

const Store kXiaomi{.gamePlat = "mi", .orderKey = 35, .create = makePlatform<Xiaomi>};
