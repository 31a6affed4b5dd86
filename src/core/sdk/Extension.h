#pragma once

#include <map>

#include "platform/native/NativeBridge.h"

/// What the two extension wrappers share: a native context, and its status events sorted to listeners by
/// code.
class Extension {
public:
    using Listener = std::function<void(const std::string& level)>;

    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;

    /// Hears the status events whose code the wrapper does not know.
    std::function<void(const std::string& code, const std::string& level)> onOtherStatus;

protected:
    Extension(NativeBridge& bridge, const std::string& extensionId, Listener brevTipListener, bool isdebug);
    ~Extension() = default;

    std::unique_ptr<NativeContext> context;
    /// A code with an empty listener is known and ignored.
    std::map<std::string, Listener> listeners;
    bool isdebug;

private:
    void onStatus(const std::string& code, const std::string& level) const;
};
