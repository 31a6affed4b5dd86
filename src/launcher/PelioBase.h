#pragma once

#include "launcher/LaunchSettings.h"
#include "platform/native/SdkObject.h"
#include "toolkit/Layer.h"
#include "toolkit/assets/LoadElement.h"

class FuncGfan;
class LoadBar;
class Main;
class NativeBridge;

/// The launcher: a logo, a loading screen while the main library loads, then the hand-over to the root, whose
/// parent it stays.
class PelioBase : public MC, private PackageOwner {
public:
    /// Puts the launcher that `settings` names on the stage and starts it.
    static PelioBase& launch(const LaunchSettings& settings, NativeBridge& native);

    PelioBase(const LaunchSettings& settings, NativeBridge& native)
        : PelioBase(settings, native, "360", "1102") {}

    /// Nothing before the hand-over.
    Main* root() const;

protected:
    PelioBase(const LaunchSettings& settings, NativeBridge& native, const char* gamePlat,
              const char* gameChannelId, const SdkArguments& sdkOptions = {});

    virtual void addLogo(MC& logo);

private:
    void openSdks(NativeBridge& native, const SdkArguments& storeOptions);
    void getGate(FuncGfan& bridge) const;

    void updateLogo();
    void updateStart();
    void loadMain();
    void clean();

    void setChildProgress(const std::string& rate, std::int64_t totalBytes,
                          const std::string& packName) override;
    void elementLoaded() override;
    void elementFailed(const std::string& packName) override;

    HandOver handOver;
    BuildSettings build;
    Layer logo_MC{*this}, start_MC{*this};
    Ref<LoadBar> loadbar_MC;
    std::unique_ptr<LoadElement> packMain;
    Ref<Main> main;
};
