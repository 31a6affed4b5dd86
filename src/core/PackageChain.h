#pragma once

#include "toolkit/assets/LoadElement.h"

class LoadBar;
class Main;

/// Loads the eight asset packages one after another under one bar, then opens the zone-join screen.
class PackageChain final : public PackageOwner {
public:
    explicit PackageChain(Main& rt) : rt(rt) {}

    /// Goes on from the first package that is not loaded yet.
    void start();
    /// Removes the bar, and lets nothing further start or open. A package already loading may finish.
    void stop();

    void setChildProgress(const std::string& rate, std::int64_t totalBytes,
                          const std::string& packName) override;
    void elementLoaded() override;
    void elementFailed(const std::string& packName) override;

private:
    Main& rt;
    Ref<LoadBar> loadbar_Ctrl;
    bool isRunning = false;
};
