/*
 * Asks for a new name and sends it when it passes two checks. update() rebuilds the form with a
 * new, empty field and points nameField at it, so confirm() reads the field on screen and earlier
 * text is dropped.
 */
#include "screens/shop/Win_Rename_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "toolkit/Toast.h"
#include "toolkit/text/Names.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr int kMaxNameLength = 25;

// The braces mark the price for Func::highlight(), which colours it gold. A price of zero or less
// gives the plain request instead.
Label prompt(const Value& price) {
    const std::string text = isPositive(price)
                                 ? "小主，改名需要消耗{" + price.text() + "}金币，请输入新名字并确认。"
                                 : "请输入新名字并确认。";
    const Label label = FuncText::getTextField({295, 225, 370, 70}, text, kWhite, 24);
    label->setLeading(5);
    return Func::highlight(label, kGold);
}

}  // namespace

void Win_Rename_Ctrl::addFrame() {
    addPicture(*this, "bg.winboardtoosmall", {245, 130});
    addPicture(*this, "title.titlerename", {350, 152});
    addReturnButton({310, 410});
    FuncGame::addButtonSmall(*this, {508, 410}, ButtonStyle::Confirm, "确认", [this] { confirm(); });
}

void Win_Rename_Ctrl::update() {
    MC& form = info_MC.rebuild();
    if (const Value price = LevelGates{rt}.renamePrice()) form.add(prompt(price));
    form.addStretched(FuncRes::getResByName("bg.barbgmiddle"), {295, 318, 370, 56});
    nameField = form.add(FuncInput::getInput({308, 328, 344, 42}, "", kGold, 26, kMaxNameLength));
}

void Win_Rename_Ctrl::confirm() {
    const std::string newName = FuncInput::textOf(nameField);
    // An empty name gets its own message before the characters are checked, and each failure
    // returns before the request.
    if (newName.empty()) return FuncConfirm::stateTweenMc(rt, "帐号不能为空！");
    if (!FuncGame::chkName(newName)) return FuncConfirm::stateTweenMc(rt, "用户名不能包含特殊字符\\/\"！");
    FuncSetData::sendAction(rt, Query::key("i3").addEncoded("b", newName), 1);
}
