/*
 * Opens the native context and sorts its status events by code, to a known listener or else to
 * `onOtherStatus`.
 */
#include "core/sdk/Extension.h"

Extension::Extension(NativeBridge& bridge, const std::string& extensionId, Listener brevTipListener,
                     bool isdebug)
    : context(bridge.open(extensionId, isdebug ? "true" : "false")),
      listeners{{"brevTip", std::move(brevTipListener)}},
      isdebug(isdebug) {
    // The handler holds `this`, so the object must stay at its address while the context can
    // report.
    context->onStatus = [this](const std::string& code, const std::string& level) { onStatus(code, level); };
}

void Extension::onStatus(const std::string& code, const std::string& level) const {
    const auto known = listeners.find(code);
    if (known == listeners.end()) {
        if (onOtherStatus) onOtherStatus(code, level);
    } else if (const Listener listener = known->second) {
        // This calls a copy, so a listener may replace its own map entry while it runs.
        listener(level);
    }
}
