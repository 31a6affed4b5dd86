/*
 * Starts the push service and sets its tag through a native context of its own; the only status
 * code it knows is the base's `brevTip`.
 */
#pragma once

#include "core/sdk/Extension.h"

/// The push service.
class BrevXgExtension : public Extension {
public:
    static constexpr const char* EXTENSION_ID = "com.brevand.ane.xg";

    BrevXgExtension(NativeBridge& bridge, Listener brevTipListener, bool isdebug)
        : Extension(bridge, EXTENSION_ID, std::move(brevTipListener), isdebug) {}

    void startXG() { context->call("xgStart"); }
    void setTag(const std::string& tag) { context->call("xgSetTag", {tag}); }
};
