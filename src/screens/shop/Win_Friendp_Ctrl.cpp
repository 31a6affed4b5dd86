/*
 * Lets the player look up another player and then send them gold. The search result lives in
 * rt.oFriendp, and the panel is redrawn from it: the text that was sought, the match and a send
 * button that works once there is a recipient. search() and send() check the input on the spot and
 * answer a mistake with a toast, so a request leaves only after the checks pass. Closing the
 * window clears the result.
 */
#include "screens/shop/Win_Friendp_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/CourierSearch.h"
#include "core/records/Player.h"
#include "screens/common/Backboard.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr int kCourier = 107001;
constexpr int kMaxInputLength = 25;
constexpr Rect kBoard{400, 88, 520, 442};

// Stretches the picture to the bar and sets the input inside it. The search bar {25, 42, 320, 58}
// gives an input at {39, 51} that is 292 wide and 45 high.
InputSc& addField(MC& panel, const Rect& bar, const char* picture, const std::string& text) {
    panel.addStretched(FuncRes::getResByName(picture), bar);
    return panel.add(FuncInput::getInput({bar.x + 14, bar.y + 9, bar.width - 28, bar.height - 13}, text,
                                         kGold, 30, kMaxInputLength));
}

void addResult(MC& panel, const CourierSearch& found) {
    const auto addCell = [&](double left, double width, const Value& text) {
        // Without a match the three cells show dashes, both before the first search and after one
        // that found nobody.
        addText(panel, Align::Center, {left, 192, width, 36}, found.hasMatch() ? text : "--", 22, kGold);
    };
    addText(panel, Align::Left, {84, 136, 400, 34}, "小主名字　　　　等级　　　　称号", 22);
    addPicture(panel, "bg.barfriend03", {25, 174});
    addCell(30, 200, found.name());
    addCell(244, 80, found.level());
    addCell(336, 160, found.honour());
}

}  // namespace

void Win_Friendp_Ctrl::addFrame() {
    addBackboard(*this, rt);
    addStretched(FuncRes::getResByName("bg.boardview02"), kBoard);
    addCourier();
}

void Win_Friendp_Ctrl::addCourier() {
    addText(*this, Align::Center, {58, 36, 300, 42}, "邮差马上飞", 30, kGold);
    addStretched(FuncRes::getResByName("bg.winboardline"), {36, 78, 344, 6});
    add(FuncGame::getBackFlowerBig(rt, FlowerLayout::GuildBossInfo));
    addStretched(FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, kCourier), {50, 140, 160, 260});
    addPicture(*this, "bg.friendtipbg01", {200, 180});
    addText(*this, Align::Left, {222, 192, 158, 80}, "这位小主， 您需要什么服务？", 18);
    const char* instruction = "请小主在右边先查找到接收者，再输入要赠送的金币数并点击送出。";
    add(FuncText::getTextField({88, 408, 248, 90}, instruction, kWhite, 18)).setLeading(5);
}

void Win_Friendp_Ctrl::update() {
    updateMoney();
    updateFight();
}

void Win_Friendp_Ctrl::updateMoney() {
    addMoneyBars(money.rebuild({490, 40}), rt);
}

void Win_Friendp_Ctrl::updateFight() {
    // Rebuilding replaces both input fields. The search text comes back from the record, while an
    // amount being typed is lost, so call this when the result has changed and not for a mere
    // money update.
    MC& panel = fight_MC.rebuild(kBoard.origin());
    const CourierSearch found{rt.oFriendp};
    searchField = addField(panel, {25, 42, 320, 58}, "bg.barfriend01", found.soughtText());
    FuncGame::addPictureButton(panel, {355, 33}, "btn.rob04", [this] { search(); });
    addResult(panel, found);
    addTransfer(panel, found);
}

void Win_Friendp_Ctrl::addTransfer(MC& panel, const CourierSearch& found) {
    constexpr Point kButton{355, 331};
    addText(panel, Align::Left, {28, 296, 200, 36}, "送出金币", 24);
    amountField = addField(panel, {25, 340, 320, 58}, "bg.barfriend02", "");
    // The send button needs an id that is present and not zero; otherwise the same picture is
    // drawn without a handler. The id is copied into the handler, so the gold goes to the player
    // shown when the panel was drawn.
    if (const Value id = found.id(); id && id != 0) {
        FuncGame::addPictureButton(panel, kButton, "btn.friendtip01", [this, id] { send(id); });
    } else {
        addPicture(panel, "btn.friendtip01", kButton);
    }
}

void Win_Friendp_Ctrl::search() {
    const std::string sought = FuncInput::textOf(searchField);
    const Player player{rt.oCub};
    if (sought.empty()) return FuncConfirm::stateTweenMc(rt, "小主名称不能为空！");
    // Both the name and the id are compared, so that typing either of one's own is turned down
    // before a request is made.
    if (sought == player.name().text() || sought == player.id().text())
        return FuncConfirm::stateTweenMc(rt, "不能搜索自己！");
    FuncSetData::sendAction(rt, Query::key("h6").addEncoded("b", sought), kSearch);
}

void Win_Friendp_Ctrl::send(const Value& recipientId) {
    const Value amount = FuncInput::textOf(amountField);
    const Player player{rt.oCub};
    // The checks run from the plainest to the one that needs the player's balance, and the first
    // that fails ends the call with its own message. With 500 gold, an amount of 600 stops at the
    // last check and 500 goes through.
    if (!amount) return FuncConfirm::stateTweenMc(rt, "金币数量不能为空！");
    // Compares ids once more, because the recipient comes from the search result and not from the
    // text that search() checked.
    if (recipientId == player.id()) return FuncConfirm::stateTweenMc(rt, "不能赠送自己！");
    if (amount.toNumber() < 0) return FuncConfirm::stateTweenMc(rt, "金币数量不能为负数！");
    if (amount.toLong() > player.gold().toLong()) return FuncConfirm::stateTweenMc(rt, "金币不足！");
    FuncSetData::sendAction(rt, Query::key("h7").add("fid", recipientId).add("a", amount.toLong()),
                            kTransfer);
}

void Win_Friendp_Ctrl::rm() {
    Win_Ctrl::rm();
    // Without this the next opening would show the previous search again, with its recipient ready
    // to be sent gold.
    rt.oFriendp = {};
}
