/*
 * Works the Dl SDK: init sends the fixed merchant, app and zone ids with the build's key, login
 * and payment each carry their own callback, and the floating icon follows the game's activation.
 */
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr const char* kMerchantId = "825";
constexpr const char* kAppId = "1714";
constexpr const char* kZoneId = "1001";
// Showing is 0 and hiding is 1, so these do not read as a true or false flag.
constexpr int kShowIcon = 0, kHideIcon = 1;

class Dl : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    void onActivate() override { call("floaticon", {kShowIcon}); }
    void onDeactivate() override { call("floaticon", {kHideIcon}); }

private:
    void initSdk(const HandOver&) override { call("init", {kMerchantId, kAppId, kZoneId, rt.build.appKey}); }
    void login() override { call("login", {loginSuccessDl()}); }
    void changeAccount(SwitchFrom) override { call("logout"); }

    // The callback holds `this`, so the platform must live until the SDK has answered.
    SdkCallback loginSuccessDl() const {
        return [this](const std::string& result) {
            // The result is one joined string in the order member id, name, token. The name is the
            // only one of the three that is added encoded, as a player's name may hold characters
            // with a meaning in a query.
            const Value fields = Value(result).split();
            const Value memberId = fields[0], name = fields[1], token = fields[2];
            sendLogin(
                loginQuery().add("dlsession", token).add("dluid", memberId).addEncoded("dlname", name.text()),
                {memberId, token});
        };
    }

    void getPayApi(const PayOrder& order, int) override {
        call("pay", {paySuccess(), order.amount(), order.productName(), order.id()});
    }
};

}  // namespace

/// Its login screen names the service line only, without the player group or the official account.
const Store kDl{
    .gamePlat = "dl", .orderKey = 39, .create = makePlatform<Dl>, .traits = {.showsCommunityLinks = false}};
