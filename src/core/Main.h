#pragma once

#include "core/net/ChannelHealth.h"
#include "core/state/BuildIdentity.h"
#include "core/state/LastingState.h"
#include "core/state/SessionState.h"
#include "core/state/Timers.h"
#include "core/window/Windows.h"
#include "toolkit/RootBase.h"

class BrevExtension;
class BrevXgExtension;
class Music;
class PackageChain;
class SdkObject;
class StorePlatform;
class TextSc;
struct HandOver;

/// The root object, `rt`: the container of every screen and the one home of the state that screens share.
class Main : public RootBase,
             public BuildIdentity,
             public LastingState,
             public SessionState,
             public Timers,
             public Windows {
public:
    /// A root with the default identity, showing the login screen.
    static std::shared_ptr<Main> create(BuildSettings settings);
    ~Main() override;

    /// Takes over from the launcher, whose child the root must be by now.
    void getParent(const HandOver& source);
    /// Asks the zone for the home data, once the zone login has succeeded.
    void getHome();
    /// Finishes the start of a session, once the home layers stand.
    void init();
    /// Starts the one-second timer afresh.
    void updateGlobalProgress();

    /// Drops the guide's layer and returns an empty one above the root.
    MC& updateNewHand();
    void removeNewHand();

    /// Empty when the launcher made none.
    std::shared_ptr<BrevExtension> brevAneExt;
    std::shared_ptr<BrevXgExtension> brevXgPushExt;
    /// The store's SDK, the one for SMS, UnionPay and Tenpay, and Gfan's. Empty likewise.
    std::shared_ptr<SdkObject> brevPlatExt, brevPayExt, brevPlatGfanExt;
    std::unique_ptr<StorePlatform> platform;
    /// The web gate's launch parameters, if a gate handed over.
    Value pt;

    const std::unique_ptr<Music> music;
    const std::unique_ptr<PackageChain> packageChain;

    /// The request in flight on the main channel and on the talk channel.
    std::unique_ptr<HttpRequest> loader, loaderTalk;
    ChannelHealth loaderHealth{"main"}, loaderTalkHealth{"talk"};

    /// The request overlay and the guide's layer, both above the root.
    Ref<MC> load_Ctrl, newhand_Ctrl;
    /// The scene that the scene host shows.
    WindowSlot<Screen> scene_Ctrl;
    /// The info bar's stamina countdown, which the global timer writes into.
    Ref<TextSc> currentMainInfoHealthTimeText;

private:
    explicit Main(BuildSettings settings);

    void copyIdentity(const HandOver& source);
    void listenToApplication();
    void onActivate();
    void onDeActivate();
    bool hasQqHooks() const;

    /// Once `init` has loaded the sound settings, which a logout keeps. The settings window may load them
    /// sooner, yet until then coming back to the app plays nothing.
    bool settingsLoaded = false;
};
