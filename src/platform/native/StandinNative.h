#pragma once

#include "platform/native/NativeBridge.h"

/// The native side of the extensions on a desktop: a random device id that stays, and minimising the window.
/// Alipay and the iOS store report every payment as made, and move no money. The other phone-only services
/// accept their calls and do nothing.
class StandinNative : public NativeBridge {
public:
    std::unique_ptr<NativeContext> open(const std::string& extensionId,
                                        const std::string& contextType) override;
    std::shared_ptr<SdkObject> openSdk(std::string_view name, const SdkArguments& options) override;
};
