#pragma once

#include "launcher/PelioBase.h"

/// The launcher of the UC build.
class PelioUc : public PelioBase {
public:
    PelioUc(const LaunchSettings& settings, NativeBridge& native)
        : PelioBase(settings, native, "uc", "1104") {}

private:
    void addLogo(MC& logo) override { logo.add(FuncRes::getResByName("load.ucbg"), kFullScreen.origin()); }
};
