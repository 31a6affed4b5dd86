#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/SdkObject.h"

/// The line to one native extension: named calls out, status events back.
class NativeContext {
public:
    virtual ~NativeContext() = default;

    virtual std::string call(const std::string& function, const std::vector<std::string>& arguments = {}) = 0;

    /// Runs on the game's thread, never from within `call`.
    std::function<void(const std::string& code, const std::string& level)> onStatus;
};

class NativeBridge {
public:
    /// The name of the SDK for SMS billing, UnionPay and Tenpay. A store's SDK goes by its platform code.
    static constexpr std::string_view kPaySdk = "pay";

    virtual ~NativeBridge() = default;

    virtual std::unique_ptr<NativeContext> open(const std::string& extensionId,
                                                const std::string& contextType) = 0;
    /// Nothing when there is no such SDK.
    virtual std::shared_ptr<SdkObject> openSdk(std::string_view name, const SdkArguments& options) = 0;
};
