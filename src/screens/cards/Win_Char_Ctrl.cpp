/*
 * Shows a team member's summary, six equipment slots among its places, and its skills. Every tap
 * first records kind, slot and power through focusOn, because the detail window and the card
 * picker take their subject from the root. Filled slots lead to the detail, empty ones to the
 * picker.
 */
#include "screens/cards/Win_Char_Ctrl.h"

#include <cmath>

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/CardDetail.h"
#include "core/records/LevelGates.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/common/BottomTabs.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using namespace CardWindowParts;

namespace {

constexpr const char* kEquipmentCaptions[CardRecord::kEquipmentSlots] = {"添加武器", "添加饰品", "添加戒指",
                                                                         "添加头部", "添加服饰", "添加腿部"};
constexpr const char* kHint =
    "小德子悄悄的说：点击人物、装备和技能可更换卡牌。\n如果卡牌等级已达到品质上限，将无法再获取经验。";

}  // namespace

View Win_Char_Ctrl::emptySlot(CardKind kind, int slot) {
    // The slot matters only for equipment, where it must lie within the caption table; skills
    // share one caption.
    return FuncGame::getCardInfoSmall(Placeholder::Select,
                                      kind == CardKind::Skill ? "添加技能" : kEquipmentCaptions[slot]);
}

void Win_Char_Ctrl::addFrame() {
    addTitledBoard(*this, "title.titlecardinfo", "bg.winboardsmall");
    addPicture(*this, "bg.winboardmiddle", {410, 60});
}

void Win_Char_Ctrl::update() {
    MC& view = content.rebuild();
    const CardRecord member(rt.oTeam[rt.currentTeamId - 1]);
    // Without a member the rebuilt content stays empty.
    if (!member) return;

    // The record is copied into the action, as the local one ends with update.
    addCardSummary(view.addGroup({0, 12}), rt, CardKind::Character, member, [this, member] {
        focusOn(CardKind::Character, 0, member.memberPower());
        showDetail(member);
    });
    addPicture(view, "bg.memberslots", {424, 76});
    for (int slot = 0; slot < CardRecord::kEquipmentSlots; ++slot) {
        addSlot(view, CardKind::Equipment, slot, member.equipment(slot));
    }
    for (int slot = 0; slot < CardRecord::kSkillSlots; ++slot) {
        addSlot(view, CardKind::Skill, slot, member.skill(slot));
    }
    if (LevelGates{rt}.improving(CardKind::Character).isOpen()) {
        FuncGame::addButtonSmall(view, BottomTabs::place(0), ButtonStyle::Confirm, "强化",
                                 [this, member] { improve(member); });
    }
    addText(view, Align::Left, {236, 566, 540, 60}, kHint, 20);
}

void Win_Char_Ctrl::addSlot(MC& view, CardKind kind, int slot, const CardRecord& card) {
    const View tile =
        card ? FuncGame::getCardInfoSmall(rt, kind, card.faceWithGrowth()) : emptySlot(kind, slot);
    // The caption takes the tap too.
    tile->add(FuncRes::getBlank({0, 108, 110, 22}));
    // Slots are stored from 1, which leaves 0 for the member. Places run three to a row: equipment
    // slot 4 lies at {580, 220}, as 4 % 3 is 1 and 4 / 3 is 1.
    Func::click(view.add(tile, slotPlace(kind, slot)), [this, kind, slot, card] {
        focusOn(kind, slot + 1, card.power());
        if (card) return showDetail(card);
        Open::cardPicker(rt, *this);
    });
}

void Win_Char_Ctrl::focusOn(CardKind kind, int slot, const Value& power) {
    rt.removeWinCardList();
    rt.currentCardType = kind;
    rt.currentCardFlag = slot;
    // The fraction is dropped, so 1234.7 is stored as 1234. The card picker later compares its
    // cards with this number.
    rt.currentCardPower = std::trunc(power.toNumber());
}

void Win_Char_Ctrl::showDetail(const CardRecord& card) {
    // Reads the kind from the root, so focusOn has to run first.
    Open::cardDetail(rt, *this, rt.currentCardType, CardDetail::ofTeam(card, rt.currentCardType));
}

void Win_Char_Ctrl::improve(const CardRecord& member) {
    // The card list and the scene's windows are cleared before the improvement window opens over
    // the main scene.
    rt.removeWinCardList();
    rt.clean(rt.main_Scene_Ctrl);
    Open::improvement(rt, rt.main_Scene_Ctrl, CardKind::Character, member.id());
}
