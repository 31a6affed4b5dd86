/*
 * Runs the settings window: two sound switches, a row of account and update buttons, and a panel
 * with the result of the version check. Each part has its own layer, so toggle() can redraw the
 * switches while the buttons and an open panel stay as they are. The button row depends on the
 * platform and the login state, and the panel's text on the version record in rt.oVer.
 */
#include "screens/shop/Win_Set_Ctrl.h"

#include "core/Main.h"
#include "core/Music.h"
#include "core/data/FuncConfig.h"
#include "core/data/Pipeline.h"
#include "core/records/Version.h"
#include "core/sdk/StorePlatform.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "screens/common/Backboard.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr Point kBindPlace{310, 555}, kCheckPlace{520, 555}, kLoginPlace{730, 555};
constexpr Rect kAboveButtons{kFullScreen.x, 50, kFullScreen.width, 500};

bool hasUpdate(const Main& rt) {
    return Version{rt.oVer}.hasNewerBuildThan(rt.gameVerCode);
}

// Version and build are joined by an underscore, so 1.2 and 34 give 1.2_34. Without a version
// record the name is that of the running client. The braces mark it for addMarkedText().
std::string verdictOnVersion(const Main& rt) {
    const Version latest{rt.oVer};
    const std::string name =
        latest ? latest.latestClient() + "_" + latest.latestBuild() : rt.gameVer + "_" + rt.gameVerCode;
    if (hasUpdate(rt)) return "发现新版本：{" + name + "}\n是否马上更新？";
    // Only a login tells which version is the latest.
    return (latest ? "当前已是最新版本：{" : "当前版本：{") + name + "}";
}

}  // namespace

void Win_Set_Ctrl::addFrame() {
    // The usual backboard and large flowers are used once the card pack is loaded. Until then a
    // stretched board and small flowers stand in for them.
    if (rt.packCardResource && rt.packCardResource->isLoaded()) {
        addBackboard(*this, rt);
        add(FuncGame::getBackFlowerBig(rt, FlowerLayout::Activity));
    } else {
        addStretched(FuncRes::getResByName("bg.winboardbig"), {20, 20, 920, 530});
        add(FuncGame::getBackFlowerSmall());
    }
    addPicture(*this, "title.titleset", {330, 62});
}

void Win_Set_Ctrl::update() {
    // Settings are loaded just when rt has none, and before the switches are drawn.
    if (!rt.settingObject) rt.settingObject = FuncConfig::getSettingConfig();
    updateSet();
    updateBtn();
}

void Win_Set_Ctrl::updateSet() {
    MC& bars = set_MC.rebuild();
    addSwitch(bars.addGroup({160, 170}), SoundSetting::Music, "开启/关闭音乐");
    addSwitch(bars.addGroup({160, 320}), SoundSetting::Effects, "开启/关闭音效");
}

void Win_Set_Ctrl::addSwitch(MC& bar, SoundSetting setting, const char* caption) {
    constexpr Point kSwitch{470, 25};
    addPicture(bar, "bg.settingbar");
    addText(bar, Align::Left, {130, 35, 300, 44}, caption, 30);
    if (rt.isOn(setting)) {
        addClip(bar, "action.setmusicMC", kSwitch);
    } else {
        addPicture(bar, "bg.settingbtn", kSwitch);
    }
    Func::click(bar, [this, setting] { toggle(setting); });
}

void Win_Set_Ctrl::toggle(SoundSetting setting) {
    // The setting is flipped first, because the redraw and the test below both read the new state.
    // Music has to start or stop at once; for the effects the redraw is enough.
    FuncConfig::toggleSetting(rt, setting);
    updateSet();
    if (setting != SoundSetting::Music) return;
    if (rt.isOn(setting)) return rt.music->updateSound();
    rt.music->removeSound();
}

void Win_Set_Ctrl::updateBtn() {
    MC& row = btn_MC.rebuild();
    // Without a login screen the whole row stays empty, the update check included. The places are
    // fixed, so a button left out leaves a gap.
    if (!rt.platform->hasLoginScreen()) return;
    if (rt.isMobile() && rt.user_flag == 1)
        FuncGame::addButtonBig(row, kBindPlace, ButtonStyle::Confirm, "绑定帐号", [this] { openBinding(); });
    if (rt.platform->checksForUpdates()) {
        MC& check = FuncGame::addButtonBig(row, kCheckPlace, ButtonStyle::Secondary, "检查更新",
                                           [this] { updateCheck(); });
        // The badge and the panel both ask hasUpdate(), so they agree.
        if (hasUpdate(rt)) addClip(check, "icon.iconnewMC", {160, 2});
    }
    FuncGame::addButtonBig(row, kLoginPlace, ButtonStyle::Confirm, "返回登录", [this] { returnToLogin(); });
}

void Win_Set_Ctrl::updateCheck() {
    MC& overlay = check_MC.rebuild();
    // The blank reaches from 50 down to 550, over the switches. It ends 5 above the button row at
    // 555, which stays uncovered while the panel is open.
    overlay.add(FuncRes::getBlank(kAboveButtons));
    MC& panel = overlay.addGroup({140, 150});
    addPicture(panel, "bg.boardview");
    const bool offersUpdate = hasUpdate(rt);
    addMarkedText(panel, Align::Center, {30, offersUpdate ? 70.0 : 90.0, 620, 100}, verdictOnVersion(rt), 26)
        .setLeading(14);
    // With an update the buttons stand at 150 and 388. A single button goes midway between them,
    // at (150 + 388) / 2 = 269.
    FuncGame::addButtonSmall(panel, {offersUpdate ? 150.0 : 269.0, 196}, ButtonStyle::Return, "返回",
                             [this] { check_MC.clear(); });
    if (!offersUpdate) return;
    // The clock value makes the address differ from one check to a later one, so that a cached
    // copy of the page is not used.
    const std::string page =
        Version{rt.oVer}.downloadPage() + "?v=" + std::to_string(Runtime::current().clock.now());
    FuncGame::addButtonSmall(panel, {388, 196}, ButtonStyle::Confirm, "确认", [this, page] {
        check_MC.clear();
        Runtime::current().application.openPage(page);
    });
}

void Win_Set_Ctrl::openBinding() {
    rt.updateServerBind();
    rt.server_Bind_Ctrl.update();
}

void Win_Set_Ctrl::returnToLogin() {
    FuncSetData::returnToLogin(rt);
    rt.platform->switchAccount(StorePlatform::SwitchFrom::Settings);
    rt.server_Login_Ctrl.update();
}
