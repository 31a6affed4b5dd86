#pragma once

#include "platform/native/NativeBridge.h"

/// The native side of the extensions on a desktop: a random device id that stays, and minimising the window.
/// The phone-only services accept their calls and do nothing.
class StandinNative : public NativeBridge {
public:
    std::unique_ptr<NativeContext> open(const std::string& extensionId,
                                        const std::string& contextType) override;
};
