/*
 * Shows the guild's messages with an input bar below and sends what the player types. update
 * rebuilds the lines, the input and the send button together on one layer, so post reads the field
 * that the latest redraw stored.
 */
#include "screens/guild/Guild_Msg_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/GuildLists.h"
#include "core/records/Player.h"
#include "screens/guild/GuildTable.h"
#include "toolkit/Toast.h"
#include "toolkit/text/Highlight.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr double kLineWidth = 620;
constexpr GuildTable::Column kColumn[] = {{"", kLineWidth}};
constexpr GuildTable kLines{kColumn, {275, 120}, 30, 9, 18, "bg.guildline"};
constexpr Colour kOwnLine = 0xE6FF74, kOthersSpan = 0xFF4800;
constexpr int kMaxMessageLength = 25;
constexpr int kScholarCard = 103004;

}  // namespace

void Guild_Msg_Ctrl::addFrame() {
    addTitle(*this, "title.titleguild01");
    addClip(*this, "bg.winboardbigguildMC", kBoardPlace);
    add(FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, kScholarCard), {64, 106});
}

void Guild_Msg_Ctrl::update() {
    MC& view = board.rebuild();
    kLines.addRows(view, GuildList{rt.oGmsg}.rows(),
                   [this](MC& row, const Value& entry) { addLine(row, entry); });
    addPicture(view, "bg.barhalf03", {70, 447});
    // Each redraw replaces the field with an empty one, and input has to follow it.
    input = view.add(FuncInput::getInput({84, 457, 632, 34}, "", kGold, 24, kMaxMessageLength));
    FuncGame::addPictureButton(view, {748, 436}, "btn.guildsay", [this] { post(); });
}

void Guild_Msg_Ctrl::addLine(MC& row, const Value& entry) const {
    const GuildLine line{entry};
    const bool isOwn = line.authorId() == Player{rt.oCub}.id();
    // The player's own lines are tinted as a whole, and spans in square brackets get a second
    // colour that also depends on the author.
    const Label label = FuncText::getTextField({8, 2, kLineWidth, 28}, line.text(), isOwn ? kOwnLine : kWhite,
                                               kLines.textSize);
    row.add(
        Func::fmtTxtWithSpecialChar2(label, Func::kSquareBrackets, {.colour = isOwn ? kGold : kOthersSpan}));
}

void Guild_Msg_Ctrl::post() {
    const std::string message = FuncInput::textOf(input);
    if (message.empty()) return FuncConfirm::stateTweenMc(rt, "留言不能为空！");
    // kBoardChannel is the number that openTab also sends when it asks for the messages.
    FuncSetData::sendAction(rt, Query::key("j16").add("a", kBoardChannel).addEncoded("b", message), 0);
}
