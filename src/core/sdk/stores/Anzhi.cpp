/*
 * Drives the Anzhi SDK. Init hands over the callbacks for tips, login, logout and payment once, so
 * the later login, logout and pay calls carry none, and their results come back through the
 * callbacks given at init.
 */
#include "core/data/Pipeline.h"
#include "core/sdk/stores/SdkPlatform.h"

namespace {

constexpr int kCreateIcon = 0, kShowIcon = 1, kHideIcon = 2;

class Anzhi : public SdkPlatform {
public:
    using SdkPlatform::SdkPlatform;

    void onActivate() override {
        call("floaticon", {kCreateIcon});
        call("floaticon", {kShowIcon});
    }
    void onDeactivate() override { call("floaticon", {kHideIcon}); }

private:
    void initSdk(const HandOver&) override {
        call("init", {onANETip(), rt.build.appKey, rt.build.appSecret, "AnZhi", kGameTitle,
                      loginSuccessAnzhi(), logoutSuccessAnzhi(), paySuccess()});
        call("floaticon", {kCreateIcon});
    }

    void login() override { call("login", {true}); }
    // Only asks for the logout. The new login starts in `logoutSuccessAnzhi`, once the SDK has
    // answered.
    void changeAccount(SwitchFrom) override { call("logout"); }

    SdkCallback loginSuccessAnzhi() const {
        return [this](const std::string& result) {
            // A result that cannot be parsed becomes an empty Value, and the fields read from it
            // are then unset.
            const Value user = Value::parse(result).value_or(Value());
            sendLogin(loginQuery()
                          .add("azsession", user["sid"])
                          .add("azuid", user["uid"])
                          .addEncoded("azname", user["login_name"].text()),
                      {user["sid"], user["uid"]});
        };
    }

    SdkCallback logoutSuccessAnzhi() {
        return [this](const std::string&) {
            // The game is put back to its login state first, so that the answer to the new login
            // finds it there.
            FuncSetData::returnToLogin(rt);
            login();
        };
    }

    void getPayApi(const PayOrder& order, int) override {
        call("pay", {0, order.amount(), order.productName(), order.id()});
    }
};

}  // namespace

const Store kAnzhi{.gamePlat = "az",
                   .orderKey = 29,
                   .create = makePlatform<Anzhi>,
                   .cannotSwitch = "调用安智切换帐户接口失败"};
