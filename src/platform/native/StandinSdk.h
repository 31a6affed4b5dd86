#pragma once

#include "platform/native/SdkObject.h"
#include "platform/native/StandinDelay.h"

/// Stands in for any one SDK: it logs a fixed test player in without a tap and reports every payment as made.
/// No money moves. Operations that need no answer are accepted and do nothing.
class StandinSdk : public SdkObject {
public:
    /// Nothing for a name that has no stand-in.
    static std::shared_ptr<SdkObject> open(std::string_view name);

    explicit StandinSdk(std::string_view name) : name(name) {}

    Value call(const std::string& operation, const SdkArguments& arguments) override;

private:
    void callBack(const std::vector<SdkCallback>& callbacks, std::size_t nth, const char* result) const;

    std::string name;
    /// Some SDKs take all their callbacks at once, in their "init".
    std::vector<SdkCallback> initCallbacks;
    StandinDelay delay;
};
