/*
 * Builds the guide's controls for filling the team: a team slot, an empty gear slot of the current
 * member, and a card in the picker. A press first records in Main which slot or member is meant
 * and then opens the next window, so each step relies on the state left by the one before. If no
 * slot qualifies, the control is empty.
 */
#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/TeamBar.h"
#include "screens/cards/CardGrid.h"
#include "screens/cards/Scene_Team_Ctrl.h"
#include "screens/cards/Win_CardList_Ctrl.h"
#include "screens/cards/Win_Char_Ctrl.h"
#include "screens/entry/guide/Choosing.h"

namespace {

constexpr int kSlotsOnScreen = 6;

// Searches only slots that exist, are unlocked and fit on the screen: with 8 slots of which 5 are
// unlocked, indices 0 to 4 are tried. The flag `filled` decides whether a slot must have a member
// or lack one.
GuideControl teamSlot(const Main& rt, int wanted, bool filled, const std::function<void(int)>& press) {
    const TeamBar team{rt.oCtb};
    const auto slot =
        Choosing::entry(wanted, std::min({team.slotCount(), team.unlockedCount(), kSlotsOnScreen}),
                        [&](int index) { return static_cast<bool>(team.member(index)) == filled; });
    if (!slot) return {};
    return GuideControl::at(Scene_Team_Ctrl::slotPlace(*slot),
                            Scene_Team_Ctrl::openSlot(rt, team.member(*slot)),
                            [press, slot] { press(*slot); });
}

}  // namespace

GuideControl GuideControls::emptyTeamSlot(Main& rt, int slot) {
    return teamSlot(rt, slot, false, [&rt](int chosen) {
        // The focus has to be on the chosen slot before the picker opens for it.
        Scene_Team_Ctrl::focusOnSlot(rt, chosen);
        Open::freshCardPicker(rt, rt.main_Scene_Ctrl);
    });
}

GuideControl GuideControls::filledTeamSlot(Main& rt, int slot) {
    return teamSlot(rt, slot, true, [&rt](int chosen) {
        // Team ids count from 1 and slots from 0, so slot 0 becomes id 1; emptyGearSlot subtracts
        // the 1 again to index the team.
        rt.currentTeamId = chosen + 1;
        Open::freshMember(rt);
    });
}

GuideControl GuideControls::emptyGearSlot(Main& rt, CardKind kind) {
    const CardRecord member(rt.oTeam[rt.currentTeamId - 1]);
    const bool isSkill = kind == CardKind::Skill;
    const auto slot = Choosing::entry(
        0, isSkill ? CardRecord::kSkillSlots : CardRecord::kEquipmentSlots,
        [&](int index) { return !(isSkill ? member.skill(index) : member.equipment(index)); });
    if (!member || !slot) return {};
    return GuideControl::at(Win_Char_Ctrl::slotPlace(kind, *slot), Win_Char_Ctrl::emptySlot(kind, *slot),
                            [&rt, kind, slot] {
                                // The kind and the slot, again counted from 1, are stored before
                                // the picker opens.
                                rt.currentCardType = kind;
                                rt.currentCardFlag = *slot + 1;
                                Open::freshCardPicker(rt, rt.win_Char_Ctrl);
                            });
}

GuideControl GuideControls::cardToPick(Main& rt, int entry) {
    return Choosing::card(rt, {.grid = CardGrid::kPicker,
                               .cards = Win_CardList_Ctrl::fittingCards(rt),
                               .wanted = entry,
                               .isUsable = &CardRecord::isFree,
                               .press = [&rt](const CardRecord& card) {
                                   Win_CardList_Ctrl::putIn(rt, card, Win_CardList_Ctrl::kGuidedCode);
                               }});
}
