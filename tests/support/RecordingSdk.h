#pragma once

#include "platform/native/SdkObject.h"

/// An SDK object with every call written down, its arguments as JSON and a callback as "fn":
/// `login(fn,true)`.
class RecordingSdk : public SdkObject {
public:
    RecordingSdk(std::shared_ptr<SdkObject> inner, std::vector<std::string>& calls);

    Value call(const std::string& operation, const SdkArguments& arguments) override;

    /// With true, calls go no further, and the test answers them.
    bool isMuted = false;
    /// Every callback that has been passed in, oldest first.
    std::vector<SdkCallback> callbacks;

private:
    std::string record(const SdkArgument& argument);

    std::shared_ptr<SdkObject> inner;
    std::vector<std::string>& calls;
};
