/*
 * Shows the player's profile on the left and the VIP list on the right, with buttons leading to
 * renaming, settings, top-up and gift codes. The profile and the VIP side are redrawn by update().
 * The gift code dialog has a layer of its own that appears when its button is tapped, so an update
 * in the meantime leaves the dialog and the typed code alone.
 */
#include "screens/shop/Win_Info_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "core/records/Player.h"
#include "core/records/Version.h"
#include "screens/shop/VipList.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr int kMaxCodeLength = 30;

void addProfile(MC& panel, const Player& player) {
    addText(panel, Align::Center, {20, 27, 300, 40}, player.name(), 26, kGold);
    addText(panel, Align::Center, {84, 106, 76, 36}, player.level(), 26);
    addText(panel, Align::Center, {244, 106, 76, 36}, player.vipLevel(), 26);
    // The braces mark the figures for addMarkedText, which sets them apart from their labels; the
    // four lines share one text field.
    const std::string figures = "帐号：{" + player.id().text() + "}\n经验：{" + player.experience().text() +
                                "}\n体力：{" + player.stamina().text() + "}\n战力：{" +
                                player.power().text() + "}";
    addMarkedText(panel, Align::Left, {76, 184, 250, 172}, figures, 22).setLeading(16);
}

}  // namespace

void Win_Info_Ctrl::addFrame() {
    addPicture(*this, "title.titleinfo", {330, 4});
    addPicture(*this, "bg.winboardsmall", {15, 60});
    addPicture(*this, "bg.winboardmiddle", {405, 60});
    FuncGame::addButtonSmall(*this, {490, 555}, ButtonStyle::Confirm, "兑换", [this] { updateConvert(); });
}

void Win_Info_Ctrl::update() {
    updateInfo();
    updateVip();
}

void Win_Info_Ctrl::updateInfo() {
    MC& panel = info_MC.rebuild({35, 80});
    addPicture(panel, "bg.infobg");
    // The profile is left out while there is no player record, but the panel and the rename button
    // are drawn regardless.
    if (const Player player{rt.oCub}) addProfile(panel, player);
    FuncGame::addButtonSmall(panel, {99, 376}, ButtonStyle::Confirm, "改名", [this] { openRename(); });
}

void Win_Info_Ctrl::updateVip() {
    MC& panel = vip_MC.rebuild();
    panel.add(vipList(), {425, 80});
    MC& settings = FuncGame::addButtonSmall(panel, {640, 555}, ButtonStyle::Secondary, "设置",
                                            [this] { Open::settings(rt); });
    // The badge is for mobile builds, and appears when the version record knows a newer build than
    // the running one.
    if (rt.isMobile() && Version{rt.oVer}.hasNewerBuildThan(rt.gameVerCode))
        addClip(settings, "icon.iconnewMC", {100, 2});
    FuncGame::addButtonSmall(panel, {790, 555}, ButtonStyle::Confirm, "充值", [this] { Open::topUp(rt); });
}

// Opening the dialog again rebuilds it from scratch, so the code field starts empty each time.
void Win_Info_Ctrl::updateConvert() {
    MC& overlay = convert_MC.rebuild();
    // Spans the full screen between the window and the dialog, as the dialog's panel covers just
    // part of it.
    overlay.add(FuncRes::getBlank(kFullScreen));
    MC& panel = overlay.addGroup({170, 120});
    addPicture(panel, "bg.backboard04");
    addPicture(panel, "icon.icontgflower05", {8, 8});
    addPicture(panel, "icon.icontgflower07", {507, 8});
    addText(panel, Align::Center, {60, 78, 500, 40}, "请输入您的兑奖码（cdkey）", 26);
    addPicture(panel, "bg.convertbg01", {60, 140});
    giftCode = panel.add(FuncInput::getInput({76, 152, 468, 46}, "", kGold, 30, kMaxCodeLength));
    addPicture(panel, "bg.boardline01", {30, 246});
    // Cancelling empties the layer, which takes the blank, the panel and the field away together.
    FuncGame::addButtonSmall(panel, {120, 274}, ButtonStyle::Return, "取消", [this] { convert_MC.clear(); });
    FuncGame::addButtonSmall(panel, {358, 274}, ButtonStyle::Confirm, "确认", [this] { redeem(); });
}

void Win_Info_Ctrl::openRename() {
    // The rename window has to be set up before it is told to draw itself.
    rt.updateWinRename();
    rt.win_Rename_Ctrl.update();
}

void Win_Info_Ctrl::redeem() {
    const std::string code = FuncInput::textOf(giftCode);
    if (code.empty()) return FuncConfirm::stateTweenMc(rt, "兑奖码不能为空！");
    // The code is free text and is therefore encoded for the query. The dialog isn't closed here
    // and stays up once the request has been sent.
    FuncSetData::sendAction(rt, Query::key("g5").addEncoded("b", code), 1);
}
