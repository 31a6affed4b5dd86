/*
 * Takes the program from its start to the running root. The constructor fills `handOver`; `launch`
 * puts the launcher on the stage and shows the logo, and timed calls lead on to the loading screen
 * and then to the loading of the main package. The loader reports back through the `PackageOwner`
 * overrides, and success there creates the root and gives it `handOver`.
 */
#include "launcher/PelioBase.h"

#include "core/Main.h"
#include "core/sdk/BrevExtension.h"
#include "core/sdk/BrevXgExtension.h"
#include "core/sdk/FuncGfan.h"
#include "launcher/PelioUc.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/io/Package.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/LoadBar.h"

PelioBase& PelioBase::launch(const LaunchSettings& settings, NativeBridge& native) {
    const bool isUc = settings.launcher == LaunchSettings::Launcher::Uc;
    PelioBase& launcher = Runtime::current().stage().add(
        isUc ? std::make_shared<PelioUc>(settings, native) : std::make_shared<PelioBase>(settings, native));
    // Not done in the constructor: `addLogo` is virtual, and a call from there would not reach the
    // override in `PelioUc`.
    launcher.updateLogo();
    return launcher;
}

PelioBase::PelioBase(const LaunchSettings& settings, NativeBridge& native, const char* gamePlat,
                     const char* gameChannelId, const SdkArguments& sdkOptions)
    : handOver(settings.identity), build(settings.build) {
    // The settings win and the launcher's own values only fill gaps: a preset "bv" stays, an empty
    // text becomes "360".
    if (handOver.gamePlat.empty()) handOver.gamePlat = gamePlat;
    if (handOver.gameChannelId.empty()) handOver.gameChannelId = gameChannelId;
    // The extensions' tips are dropped.
    handOver.brevAneExt = std::make_shared<BrevExtension>(native, nullptr, true);
    handOver.brevXgPushExt = std::make_shared<BrevXgExtension>(native, nullptr, true);
    handOver.clean = [this] { clean(); };
    // Must follow the filling of `gamePlat`, which decides which store SDK is opened and which
    // field receives it.
    if (settings.hasSdks) openSdks(native, sdkOptions);
}

void PelioBase::openSdks(NativeBridge& native, const SdkArguments& storeOptions) {
    handOver.brevPayExt = native.openSdk(NativeBridge::kPaySdk, {});
    (handOver.gamePlat == "gf" ? handOver.brevPlatGfanExt : handOver.brevPlatExt) =
        native.openSdk(handOver.gamePlat, storeOptions);
    handOver.getGate = [this](FuncGfan& bridge) { getGate(bridge); };
}

// The handler keeps a reference to `bridge`, which must live as long as the handler can be called.
void PelioBase::getGate(FuncGfan& bridge) const {
    handOver.brevPlatGfanExt->onStatus = [&bridge](const std::string& code, const Value& level) {
        const Value userAndToken = level.split();
        if (code == "login") bridge.readaneconfig(userAndToken[0].text(), userAndToken[1].text());
        if (code == "pay") bridge.payresult();
    };
}

Main* PelioBase::root() const {
    return main.get();
}

void PelioBase::updateLogo() {
    addLogo(logo_MC.rebuild());
    delayCall(*this, kOneSecond, [this] { updateStart(); });
}

void PelioBase::addLogo(MC& logo) {
    // Each third starts where the one before it ended, from the left edge of the overhang.
    Point place = kFullScreen.origin();
    for (const char* third : {"load.logo_101", "load.logo_102", "load.logo_103"}) {
        place.x += logo.add(FuncRes::getResByName(third), place).width();
    }
}

void PelioBase::updateStart() {
    MC& screen = start_MC.rebuild();
    screen.add(FuncGame::tiledBackground(
        [](int tile) { return FuncRes::getResByName("load.loadbg_10" + std::to_string(tile)); }));
    // Spans the full width of the overhang and ends at 490 + 150 = 640, the bottom of the layout.
    screen.addStretched(FuncRes::getResByName("load.loadbgbar"), {-160, 490, 1280, 150});
    screen.add(
        FuncText::getTextFieldC({80, 516, 800, 32}, "首次加载资源较慢，请各位小主稍等片刻。", kYellow, 22));
    // Has to be set before `loadMain` runs, since the progress and failure reports use it
    // unchecked.
    loadbar_MC = screen.add(std::make_shared<LoadBar>(kYellow));
    delayCall(*this, kOneSecond, [this] { loadMain(); });
    logo_MC.clear();
}

void PelioBase::loadMain() {
    const std::string path = Runtime::current().installFolder + "Main" + std::string(Package::kExtension);
    // The base is private, so the conversion is made here, where it is accessible; inside
    // `make_unique` it would not compile.
    PackageOwner& owner = *this;
    packMain = std::make_unique<LoadElement>(*this, owner, path, "Main");
}

void PelioBase::setChildProgress(const std::string& rate, std::int64_t totalBytes, const std::string&) {
    loadbar_MC->show("正在加载主文件(1/1) 大小:" + LoadBar::megabytes(totalBytes) + "M 进度:" + rate + "%",
                     {0, 100}, Value(rate).toNumber());
}

void PelioBase::elementLoaded() {
    // The root joins the display tree first and receives the hand-over second.
    main = add(Main::create(build));
    main->getParent(handOver);
}

// The loading screen stays with the bar at zero, and `root` goes on returning null.
void PelioBase::elementFailed(const std::string&) {
    loadbar_MC->show("主文件已损坏，请重新安装游戏。", {0, 100}, 0);
}

void PelioBase::clean() {
    logo_MC.clear();
    start_MC.clear();
}
