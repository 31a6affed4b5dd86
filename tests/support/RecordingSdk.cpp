/*
 * Stands between the client and an SDK object, writes each call down and then passes it on unless
 * muted.
 */
#include "support/RecordingSdk.h"

RecordingSdk::RecordingSdk(std::shared_ptr<SdkObject> inner, std::vector<std::string>& calls)
    : inner(std::move(inner)), calls(calls) {
    // Muting works both ways: the inner object's status reports are dropped as well.
    this->inner->onStatus = [this](const std::string& code, const Value& level) {
        if (!isMuted) onStatus(code, level);
    };
}

Value RecordingSdk::call(const std::string& operation, const SdkArguments& arguments) {
    std::string joined;
    for (const SdkArgument& argument : arguments) {
        joined += (joined.empty() ? "" : ",") + record(argument);
    }
    // Written down before the inner call, so calls made in response come later in the list.
    calls.push_back(operation + "(" + joined + ")");
    return isMuted ? Value() : inner->call(operation, arguments);
}

std::string RecordingSdk::record(const SdkArgument& argument) {
    if (const auto* plain = std::get_if<Value>(&argument.content)) return plain->json();
    if (const auto* flag = std::get_if<bool>(&argument.content)) return *flag ? "true" : "false";
    callbacks.push_back(std::get<SdkCallback>(argument.content));
    return "fn";
}
