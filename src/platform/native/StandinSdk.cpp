#include "platform/native/StandinSdk.h"

#include <algorithm>

#include "platform/native/NativeBridge.h"

namespace {

enum class Way { Result, Callback, InitCallback, Status };

struct Answer {
    /// Both separated by spaces.
    std::string_view sdks, operations;
    Way way;
    /// The result, or the status event's level.
    const char* text;
    /// Which of the callbacks, from 0.
    std::size_t nth = 0;
    const char* statusCode = "";
};

constexpr Answer status(std::string_view sdks, std::string_view operations, const char* code,
                        const char* level = "0") {
    return {sdks, operations, Way::Status, level, 0, code};
}

constexpr const char* kUserId = "9001";
constexpr const char* kUserName = "试玩小主";
constexpr const char* kToken = "standin-token";
constexpr const char* kPaid = "paid";

constexpr Answer kAnswers[] = {
    {NativeBridge::kPaySdk, "submitSmsPay submitUnionPay submitTenPay", Way::Callback, kPaid},
    {"wdj 360 dl op 3g mi le bf", "pay", Way::Callback, kPaid},

    {"qd", "qidianLogin qidianSwitchAccount", Way::Callback, kToken},
    {"qd", "qidianPay", Way::Callback, kPaid},

    status("dk dk2", "DKLogin", "LoginCode"),
    status("dk dk2", "DKLogout", "DKLogoutCode"),
    status("dk dk2", "DKUnitPay", "DKCode"),
    {"dk dk2 nd", "DKUid ndGetLoginUin", Way::Result, kUserId},
    {"dk dk2 nd", "DKUserName ndGetNickName", Way::Result, kUserName},
    {"dk dk2 nd uc", "DKSession ndGetSessionId getSid", Way::Result, kToken},

    status("gf", "login", "login", "9001,standin-token"),
    status("gf", "pay", "pay"),

    {"wdj dl", "login reLogin", Way::Callback, "9001,试玩小主,standin-token"},
    {"360 bf", "login reLogin", Way::Callback, kToken},
    {"op", "login reLogin", Way::Callback, kToken, 1},
    {"3g", "login", Way::Callback, "standin-token,9001"},
    {"mi", "login", Way::Callback, "9001,standin-token"},
    {"le", "init login", Way::InitCallback, kToken},

    status("uc", "initSDK", "InitSDK"),
    status("uc", "login", "Login", "-600"),
    status("uc", "logout", "Logout"),
    status("uc", "pay", "Pay"),

    {"az", "login", Way::InitCallback, R"({"sid":"standin-token","uid":"9001","login_name":"试玩小主"})", 1},
    {"az", "logout", Way::InitCallback, "", 2},
    {"az", "pay", Way::InitCallback, kPaid, 3},

    status("nd", "init91SDK", "NdInitFunction"),
    status("nd", "ndLogin", "NdLoginFunction"),
    status("nd", "ndUniPayAsyn", "NdUniPayAsynFunction"),
    status("nd", "ndExit", "NdExitFunction"),
};

bool lists(std::string_view names, std::string_view name) {
    const Value fields = Value(names).split(' ');
    return std::ranges::any_of(fields, [name](const Value& field) { return field.text() == name; });
}

std::vector<SdkCallback> callbacksIn(const SdkArguments& arguments) {
    std::vector<SdkCallback> callbacks;
    for (const SdkArgument& argument : arguments) {
        if (const auto* callback = std::get_if<SdkCallback>(&argument.content))
            callbacks.push_back(*callback);
    }
    return callbacks;
}

}  // namespace

std::shared_ptr<SdkObject> StandinSdk::open(std::string_view name) {
    const bool isKnown =
        std::ranges::any_of(kAnswers, [name](const Answer& row) { return lists(row.sdks, name); });
    return isKnown ? std::make_shared<StandinSdk>(name) : nullptr;
}

Value StandinSdk::call(const std::string& operation, const SdkArguments& arguments) {
    if (operation == "init") initCallbacks = callbacksIn(arguments);
    const Answer* answer = std::ranges::find_if(kAnswers, [&](const Answer& row) {
        return lists(row.sdks, name) && lists(row.operations, operation);
    });
    if (answer == std::end(kAnswers)) return {};

    switch (answer->way) {
        case Way::Result: return answer->text;
        case Way::Callback: callBack(callbacksIn(arguments), answer->nth, answer->text); break;
        case Way::InitCallback: callBack(initCallbacks, answer->nth, answer->text); break;
        case Way::Status:
            delay.then([this, answer] {
                if (onStatus) onStatus(answer->statusCode, answer->text);
            });
    }
    return {};
}

void StandinSdk::callBack(const std::vector<SdkCallback>& callbacks, std::size_t nth,
                          const char* result) const {
    if (nth < callbacks.size()) delay.then([callback = callbacks[nth], result] { callback(result); });
}
