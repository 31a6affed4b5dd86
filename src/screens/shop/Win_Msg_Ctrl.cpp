/*
 * Shows up to ten messages from rt.oScroll, three filter boxes and a row for writing. The three
 * parts have separate layers because they change at different times: new messages or another
 * filter must not wipe out a line being typed. The chosen filter is kept in
 * rt.currentWorldTipType, which marks the box and goes along with a message that is sent.
 */
#include "screens/shop/Win_Msg_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "core/net/ScrollRequest.h"
#include "core/records/Player.h"
#include "screens/common/Backboard.h"
#include "screens/common/MessageLine.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr int kRows = 10;
constexpr double kRowPitch = 37;
constexpr Rect kRow{0, 0, 880, 36}, kRowText{6, 5, 874, 30};
constexpr MessageStyle kStyle{18, 0xE9A079, kGold, 0xFFD8AB, &Quality::chatColour, isSetByValue};

constexpr int kFilters = 3;
constexpr double kFilterPitch = 220;
constexpr int kMaxSpeechLength = 35;

}  // namespace

void Win_Msg_Ctrl::addFrame() {
    addBackboard(*this, rt);
    addPicture(*this, "bg.boarddropbg4", {35, 35});
}

void Win_Msg_Ctrl::update() {
    updateMsg();
    updateCheck();
    updateBtn();
}

void Win_Msg_Ctrl::updateMsg() {
    MC& board = addClip(list_MC.rebuild(), "bg.winboardNB2MC", {40, 47});
    const Value messages = WorldMessage::listOf(rt.oScroll);
    for (int index = 0; index < std::min(messages.size(), kRows); ++index) {
        const WorldMessage message{messages[index]};
        // Rows fill from the bottom up: the first message sits at 37 * 9 = 333 and the tenth at 0.
        // With three messages the rows are at 333, 296 and 259, and the space above them stays
        // empty.
        MC& row = board.addGroup({0, kRowPitch * (kRows - 1 - index)});
        row.add(FuncRes::getBlank(kRow));
        row.add(messageLine(kRowText, message, Player{rt.oCub}.id(), kStyle));
        // A row opens a card's details when the message is a system notice and its card value is
        // set; a player's message with a card stays plain text.
        if (const CardRecord card = message.linkedCard();
            isSetByValue(card.value()) && message.isSystemNotice())
            Func::click(row, [this, card] { Open::cardDetail(rt, *this, card.linkKind(), card.value()); });
    }
}

void Win_Msg_Ctrl::updateCheck() {
    MC& row = check_MC.rebuild();
    addText(row, Align::Center, {180, 444, 600, 34}, "查看全部　　　　　　系统公告　　　　　　玩家留言", 22);
    // The index is at once the box's column, at 238, 458 or 678, and the filter's number, so the
    // order has to match the three captions above.
    for (int filter = 0; filter < kFilters; ++filter) {
        MC& box = FuncGame::addPictureButton(row, {238 + kFilterPitch * filter, 480}, "btn.checkbox",
                                             [this, filter] { chooseFilter(filter); });
        if (filter == rt.currentWorldTipType) addPicture(box, "btn.checkround");
    }
}

void Win_Msg_Ctrl::updateBtn() {
    MC& row = btn_MC.rebuild();
    addPicture(row, "bg.speakbar", {176, 565});
    speech = row.add(FuncInput::getInput({190, 575, 572, 44}, "", kGold, 28, kMaxSpeechLength));
    FuncGame::addPictureButton(row, {790, 555}, "btn.btnspeak", [this] { speak(); });
}

void Win_Msg_Ctrl::chooseFilter(int filter) {
    // A tap on the chosen filter asks for nothing new.
    if (filter == rt.currentWorldTipType) return;
    rt.currentWorldTipType = filter;
    // Moves the mark right away. The lines are not redrawn here and stay as they were while the
    // board is being requested.
    updateCheck();
    FuncSetData::getData(rt, ScrollRequest::board(filter, ScrollRequest::kWholeBoard));
}

void Win_Msg_Ctrl::speak() {
    const std::string text = FuncInput::textOf(speech);
    if (text.empty()) return FuncConfirm::stateTweenMc(rt, "留言不能为空！");
    FuncSetData::sendAction(rt, Query::key("i2").add("c", rt.currentWorldTipType).addEncoded("b", text), 0);
}
