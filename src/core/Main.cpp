/*
 * Builds the root, takes over what a launcher hands it and ties application events to the music,
 * the store platform and the optional extensions. The handover runs once with nothing in it when
 * the root is created, which gives a working default, and can run again with the launcher's own
 * objects. A session then continues through getHome, init and the one-second timer.
 */
#include "core/Main.h"

#include "core/GlobalTimer.h"
#include "core/HandOver.h"
#include "core/Music.h"
#include "core/PackageChain.h"
#include "core/data/FuncConfig.h"
#include "core/net/Request.h"
#include "core/records/Player.h"
#include "core/sdk/BrevExtension.h"
#include "core/sdk/BrevXgExtension.h"
#include "core/sdk/StorePlatform.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/io/Format.h"
#include "toolkit/Func.h"

Main::Main(BuildSettings settings)
    : Windows(*this),
      music(std::make_unique<Music>(*this)),
      packageChain(std::make_unique<PackageChain>(*this)) {
    build = std::move(settings);
}

Main::~Main() = default;

std::shared_ptr<Main> Main::create(BuildSettings settings) {
    // The constructor is private, which rules out std::make_shared. The handover waits until the
    // object is complete and owned.
    std::shared_ptr<Main> rt(new Main(std::move(settings)));
    rt->getParent({});
    return rt;
}

void Main::getParent(const HandOver& source) {
    listenToApplication();
    // The identity comes first because hasQqHooks reads the device from it, and the store platform
    // is made from this root.
    copyIdentity(source);
    if (source.brevPayExt) brevPayExt = source.brevPayExt;
    if (source.brevPlatExt) brevPlatExt = source.brevPlatExt;
    if (source.brevPlatGfanExt) brevPlatGfanExt = source.brevPlatGfanExt;
    platform = StorePlatform::create(*this);
    platform->init(source);
    if (source.brevAneExt) {
        brevAneExt = source.brevAneExt;
        brevAneExt->initOpenUDID();
        if (hasQqHooks()) brevAneExt->prismOnResume();
    }
    if (source.brevXgPushExt) {
        brevXgPushExt = source.brevXgPushExt;
        brevXgPushExt->startXG();
    }
    platform->startLogin(source);
    if (hasQqHooks()) brevAneExt->QQUpdate();
    if (source.clean) source.clean();
}

void Main::copyIdentity(const HandOver& source) {
    // An empty string means not given, so a partial handover keeps the earlier values.
    const auto copy = [](std::string& field, const std::string& given) {
        if (!given.empty()) field = given;
    };
    copy(domainUrl, source.domainUrl);
    copy(gameType, source.gameType);
    copy(gamePlat, source.gamePlat);
    copy(gameDevice, source.gameDevice);
    copy(gameVer, source.gameVer);
    copy(gameChannelId, source.gameChannelId);
    if (source.gate) pt = source.gate;
}

void Main::listenToApplication() {
    Application& application = Runtime::current().application;
    application.keepAwake();
    application.onBackKey = [this] { updateServerLogout(); };
    application.onActivate = [this] { onActivate(); };
    application.onDeactivate = [this] { onDeActivate(); };
    // The handlers capture the root and look up the platform when called, so they reach the one
    // created later in getParent or by another handover.
    application.onThrottle = [this](bool isThrottled) { platform->onThrottle(isThrottled); };
    application.onInvoke = [this](const std::vector<std::string>& arguments) {
        if (brevAneExt) brevAneExt->onInvoke(arguments);
    };
}

bool Main::hasQqHooks() const {
    // The null test comes first, so a caller that gets true may use brevAneExt directly.
    return brevAneExt && gameDevice == "android" && isQqChannel();
}

void Main::onActivate() {
    if (hasQqHooks()) brevAneExt->prismOnResume();
    if (settingsLoaded && isOn(SoundSetting::Music)) music->updateSound();
    platform->onActivate();
}

void Main::onDeActivate() {
    music->removeSound();
    if (hasQqHooks()) brevAneExt->prismOnPause();
    platform->onDeactivate();
}

void Main::getHome() {
    FuncSetData::getData(*this, {.action = "home", .title = "初始化用户数据"});
    FuncTalkData::getData(*this, {.action = "scroll&e=1"});
}

void Main::init() {
    if (brevXgPushExt) brevXgPushExt->setTag(Format::date(Player{oCub}.registeredAt(), "yyyyMMdd"));
    // Sets the period of the world-message poll, counted in ticks of the global timer.
    if (oCfg["st"]) currentWorldTipStep = oCfg["st"].toInt();
    if (oStep == 1) {
        updateGameStory();
        game_Story_Ctrl.update();
    }
    if (isInTutorial()) updateGameNewhand();
    // The settings must be in place before the flag is raised and the music choice is read, as
    // onActivate relies on that flag.
    settingObject = FuncConfig::getSettingConfig();
    settingsLoaded = true;
    if (isOn(SoundSetting::Music)) music->updateSound();
    if (hasQqHooks() && gameChannelId == "1003") brevAneExt->prismOnResume();
}

void Main::updateGlobalProgress() {
    // Stops the earlier timer, so that a repeated call does not make the countdowns run at double
    // speed.
    removeGlobalProgress();
    timerGlobal.start(*this, kOneSecond, [this] { timerGlobalHandler(*this); });
}

MC& Main::updateNewHand() {
    removeNewHand();
    newhand_Ctrl = parent()->add(makeView());
    return *newhand_Ctrl;
}

void Main::removeNewHand() {
    Func::rm(newhand_Ctrl.get());
}
