/*
 * Lists the mails of rt.oPostbox in a board that can be dragged, four rows at a time. Each row is
 * built by a callback that finds its mail by index. A row with a claimable mail sends the claim
 * when tapped, and the tap itself redraws nothing.
 */
#include "screens/shop/Win_Postbox_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Mail.h"
#include "toolkit/Func.h"
#include "toolkit/LiveRows.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr int kVisibleRows = 4;
constexpr double kRowPitch = 93, kBoardHeight = 424;
constexpr Colour kDateColour = 0xD9BE88;

const char* statePictureOf(const Mail& mail) {
    if (mail.isClaimable()) return "btn.postbox01";
    return mail.isClaimed() ? "btn.postbox02" : "btn.postbox03";
}

}  // namespace

void Win_Postbox_Ctrl::addFrame() {
    addPicture(*this, "title.titlepostbox", {350, 4});
    addPicture(*this, "bg.winboardcloud", {20, 60});
}

void Win_Postbox_Ctrl::update() {
    MC& panel = news_MC.rebuild();
    // The rebuild above comes first, so old rows are gone even when there is no postbox record.
    if (!rt.oPostbox) return;
    const int count = rt.oPostbox.size();
    // The callback holds the list that count was taken from, so its indexes stay right if
    // rt.oPostbox is replaced before a row is built.
    Func::addDraggedRows(
        addClip(panel, "bg.winboardpostboxMC", {97, 93}).addGroup(),
        Func::scrollRows(count, kVisibleRows, kRowPitch), kBoardHeight, count, kRowPitch,
        [this, mails = rt.oPostbox](MC& row, int index) { addRow(row, Mail{mails[index]}); });
}

void Win_Postbox_Ctrl::addRow(MC& row, const Mail& mail) {
    addPicture(row, "bg.barbgpostbox");
    addText(row, Align::Left, {20, 10, 440, 34}, mail.title(), 24, kGold);
    addText(row, Align::Right, {460, 14, 200, 28}, mail.date(), 18, kDateColour);
    addText(row, Align::Left, {20, 48, 650, 32}, mail.text(), 20);
    addPicture(row, statePictureOf(mail), {678, 8});
    if (!mail.isClaimable()) return;
    Func::click(row, [this, mail] {
        FuncSetData::sendAction(rt, Query::key("i1").add("a", mail.id()).add("c", mail.type()), 0);
    });
}
