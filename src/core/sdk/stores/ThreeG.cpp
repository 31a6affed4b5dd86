/*
 * Connects platform "3g" to its SDK, whose floating icon follows the activation of the game. An
 * account change is a plain login here, and as the store has no complaints for login or switching,
 * a missing SDK object shows no toast for them.
 */
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr int kAppIds[] = {2562, 2550};
constexpr int kShowIcon = 1, kHideIcon = 2;

class ThreeG : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    void onActivate() override { call("floaticon", {kShowIcon}); }
    void onDeactivate() override { call("floaticon", {kHideIcon}); }

private:
    void initSdk(const HandOver&) override { call("init", {ignored(), kAppIds[0], kAppIds[1]}); }
    void login() override { call("login", {loginSuccess3G()}); }

    SdkCallback loginSuccess3G() const {
        return [this](const std::string& result) {
            // The token comes first and the user id second; if either is empty, no login is sent.
            const Value fields = Value(result).split();
            const Value token = fields[0], userId = fields[1];
            sendLogin(loginQuery().add("3gsession", token).add("3guid", userId), {token, userId});
        };
    }

    void getPayApi(const PayOrder& order, int) override {
        call("pay", {paySuccess(), order.amount(), order.id()});
    }
};

}  // namespace

const Store kThreeG{.gamePlat = "3g", .orderKey = 33, .create = makePlatform<ThreeG>};
