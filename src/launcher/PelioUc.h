/*
 * Varies the launcher by its fallback platform and channel, its options for the store SDK, and a
 * logo made of one picture instead of three in a row.
 */
#pragma once

#include "launcher/PelioBase.h"

/// The launcher of the UC build.
class PelioUc : public PelioBase {
public:
    PelioUc(const LaunchSettings& settings, NativeBridge& native)
        : PelioBase(settings, native, "uc", "1104",
                    {LOGLEVEL_DEBUG, ORIENTATION_PORTRAIT, UCLOGIN_FACETYPE_USE_WIDGET}) {}

private:
    static constexpr int LOGLEVEL_DEBUG = 2, ORIENTATION_PORTRAIT = 0, UCLOGIN_FACETYPE_USE_WIDGET = 1;

    void addLogo(MC& logo) override { logo.add(FuncRes::getResByName("load.ucbg"), kFullScreen.origin()); }
};
