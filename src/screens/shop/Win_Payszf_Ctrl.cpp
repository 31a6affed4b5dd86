/*
 * Builds the prepaid card form: a row of card types, the face values of the chosen type, two input
 * fields and a confirm button. The fields belong to addFrame(), so update() can rebuild the radio
 * buttons and leave the typed text alone. Choosing a type rebuilds the face values and drops the
 * one chosen before. submit() sends the form once a face value and both texts are there.
 */
#include "screens/shop/Win_Payszf_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "screens/common/Backboard.h"
#include "toolkit/DragList.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr Colour kTypeColour = 0xFFB400, kRatioColour = 0xFFAE00, kFaceValueColour = 0xC6FF00;
constexpr int kMaxInputLength = 60;
constexpr int kRadiosPerRow = 3, kVisibleRows = 3, kMaxTypes = 30, kMaxRows = 60;
constexpr double kRadioPitch = 245, kRowPitch = 80, kRowWidth = 860;
/// The radio buttons of the types and of the face values stand in the same columns.
constexpr double kRowsLeft = 50, kRadiosLeft = 135;

/// Returns the radio button's mark, hidden.
Bitmap& addRadio(MC& radio, const Value& label, Colour colour) {
    radio.add(FuncRes::getBlank({0, 0, 220, 44}));
    addPicture(radio, "btn.checkbox");
    addText(radio, Align::Left, {50, 7, 175, 32}, label, 22, colour);
    Bitmap& mark = addPicture(radio, "btn.checkround");
    mark.setVisible(false);
    return mark;
}

// Hides the old mark before it shows the new one. The order matters when both are the same: a
// second tap on the chosen button must leave its mark visible.
void moveMark(Ref<Bitmap>& shown, Bitmap& mark) {
    if (shown) shown->setVisible(false);
    shown = mark;
    mark.setVisible(true);
}

}  // namespace

void Win_Payszf_Ctrl::addFrame() {
    addBackboard(*this, rt);
    addPicture(*this, "title.paycard", {300, 4});
    addPicture(*this, "bg.paycardwell", {42, 140});
    inputSerial = addInput(70, "充值卡序号");
    inputPassword = addInput(500, "充值卡密码");
    inputPassword->setMasked(true);
    addPicture(*this, "bg.paynotice", {230, 569});
    addText(*this, Align::Center, {230, 578, 500, 32}, "请小主务必选择正确的面值，切记切记！", 22, kRed);
    FuncGame::addButtonSmall(*this, {798, kReturnPlace.y}, ButtonStyle::Confirm, "确认",
                             [this] { submit(); });
}

InputSc& Win_Payszf_Ctrl::addInput(double x, const char* label) {
    addText(*this, Align::Left, {x + 6, 414, 200, 32}, label, 22);
    addStretched(FuncRes::getResByName("bg.barfriend01"), {x, 450, 390, 58});
    // The field is 16 in from each end of the bar: 16 + 358 + 16 = 390.
    return add(FuncInput::getInput({x + 16, 464, 358, 32}, "", kGold, 22, kMaxInputLength));
}

void Win_Payszf_Ctrl::update() {
    updateTypes();
    updateFaceValues();
}

void Win_Payszf_Ctrl::updateTypes() {
    MC& board = types_MC.rebuild({kRowsLeft + kRadiosLeft, 82});
    // The mask is 860 - 135 = 725 wide. The third radio button starts at 2 * 245 = 490 and its
    // blank ends at 710, so three fit.
    board.setMask({0, 0, kRowWidth - kRadiosLeft, 44});
    MC& row = board.addGroup();
    const Value types = PrepaidCards{rt.oPayszf}.types();
    const int count = std::min(types.size(), kMaxTypes);
    for (int index = 0; index < count; ++index) {
        const PrepaidCardType type{types[index]};
        MC& radio = row.addGroup({index * kRadioPitch, 0});
        Bitmap& mark = addRadio(radio, type.label(), kTypeColour);
        // After a rebuild the mark returns to the chosen type by its place in the list, counted
        // from 1. Since chooseType() stores type.number(), the numbers have to run 1, 2, 3 in list
        // order.
        if (index + 1 == cardType) moveMark(typeMark, mark);
        Func::click(radio, [this, type, &mark] { chooseType(type.number(), mark); });
    }
    Func::drag(row, Func::scrollRows(count, kRadiosPerRow, kRadioPitch, Func::Axis::Horizontal));
}

void Win_Payszf_Ctrl::updateFaceValues() {
    // The new rows come without a mark, so the choice is cleared with them. Otherwise submit()
    // could send a face value that belongs to the type chosen before.
    faceValueId = 0;
    MC& board = faceValues_MC.rebuild({kRowsLeft, 150});
    board.setMask({0, 0, kRowWidth, kVisibleRows * kRowPitch});
    MC& list = board.addGroup();
    int rows = 0;
    for (const Value& entry : PrepaidCards{rt.oPayszf}.type(cardType).ratios()) {
        const PrepaidRatio ratio{entry};
        // A ratio without face values still gets one row, which shows the ratio alone. Seven face
        // values take three rows, starting at 0, 3 and 6. The row count runs on through all the
        // ratios and stops at kMaxRows.
        const int values = std::max(ratio.faceValues().size(), 1);
        for (int first = 0; first < values && rows < kMaxRows; first += kRadiosPerRow) {
            list.add(faceValueRow(ratio, first), {0, rows++ * kRowPitch});
        }
    }
    Func::drag(list, Func::scrollRows(rows, kVisibleRows, kRowPitch));
}

View Win_Payszf_Ctrl::faceValueRow(const PrepaidRatio& ratio, int first) {
    View row = makeView();
    addPicture(*row, "bg.boardview06");
    addText(*row, Align::Left, {20, 24, 112, 28}, "比例 1:" + ratio.goldPerYuan().text(), 18, kRatioColour);
    // The last row holds what is left: with seven face values and first at 6, that is one radio
    // button.
    for (int column = 0; column < std::min(kRadiosPerRow, ratio.faceValues().size() - first); ++column) {
        const PayTier value{ratio.faceValues()[first + column]};
        MC& radio = row->addGroup({kRadiosLeft + column * kRadioPitch, 15});
        Bitmap& mark =
            addRadio(radio, "￥" + value.price().text() + "=" + value.gold().text(), kFaceValueColour);
        Func::click(radio, [this, value, &mark] { chooseFaceValue(value.id().toInt(), mark); });
    }
    return row;
}

void Win_Payszf_Ctrl::chooseType(int number, Bitmap& mark) {
    // updateFaceValues() looks up the ratios by cardType, so the new number has to be stored
    // before it runs.
    cardType = number;
    moveMark(typeMark, mark);
    updateFaceValues();
}

void Win_Payszf_Ctrl::chooseFaceValue(int id, Bitmap& mark) {
    faceValueId = id;
    moveMark(faceValueMark, mark);
}

// Reports the first thing missing, in the order face value, serial, password, and sends nothing
// until all three are there.
void Win_Payszf_Ctrl::submit() {
    const std::string serial = FuncInput::textOf(inputSerial), password = FuncInput::textOf(inputPassword);
    if (faceValueId < 1) return FuncConfirm::stateTweenMc(rt, "兑换比例不能为空！");
    if (serial.empty()) return FuncConfirm::stateTweenMc(rt, "充值卡序号不能为空！");
    if (password.empty()) return FuncConfirm::stateTweenMc(rt, "充值卡密码不能为空！");
    // The two typed texts are added encoded, as they can hold any characters; the two numbers need
    // no encoding.
    FuncSetData::sendAction(rt,
                            Query::key("p17")
                                .add("a", cardType)
                                .add("c", faceValueId)
                                .addEncoded("b", serial)
                                .addEncoded("d", password),
                            1);
}
