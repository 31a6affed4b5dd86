/*
 * Rebuilds the row of team slots from the team bar on each update, and turns a tap into root state
 * that the next window reads. Slots count from 0 here, but currentTeamId counts from 1, so slot 2
 * is stored as 3.
 */
#include "screens/cards/Scene_Team_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/LevelGates.h"
#include "core/records/TeamBar.h"
#include "toolkit/Func.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/views/CardViews.h"

using FuncGame::getCard;

void Scene_Team_Ctrl::addFrame() {
    add(FuncGame::getBackGroupById3(rt, "scenebg101"));
}

void Scene_Team_Ctrl::update() {
    MC& row = slots.rebuild();
    const TeamBar team{rt.oCtb};
    for (int slot = 0; slot < team.slotCount(); ++slot) {
        const Point place = slotPlace(slot);
        // Locked slots follow the unlocked ones: with 3 unlocked, slots 0 to 2 can be tapped and
        // slot 3 is the first that cannot.
        if (slot >= team.unlockedCount()) {
            row.add(lockedSlot(slot), place);
        } else if (const CardRecord member = team.member(slot)) {
            Func::click(row.add(openSlot(rt, member), place), [this, slot] { openMember(slot); });
        } else {
            Func::click(row.add(openSlot(rt, {}), place), [this, slot] { pickMember(slot); });
        }
    }
}

View Scene_Team_Ctrl::openSlot(const Main& rt, const CardRecord& member) {
    if (member) return getCard(rt, TeamSlot::Filled, member.face());
    return getCard(rt, TeamSlot::Empty, {.name = "选择人物"});
}

View Scene_Team_Ctrl::lockedSlot(int slot) const {
    return getCard(rt, TeamSlot::Locked, {.name = LevelGates{rt}.teamSlot(slot).level.text() + "级解锁"});
}

void Scene_Team_Ctrl::openMember(int slot) {
    // Set before the window opens, because the member window looks its record up by this id.
    rt.currentTeamId = slot + 1;
    Open::member(rt);
}

void Scene_Team_Ctrl::pickMember(int slot) {
    focusOnSlot(rt, slot);
    Open::cardPicker(rt, rt.main_Scene_Ctrl);
}

// Leaves the root as the card picker expects it for a whole character: flag 0 stands for the
// member itself, and power 0 keeps the picker from drawing comparison arrows.
void Scene_Team_Ctrl::focusOnSlot(Main& rt, int slot) {
    rt.currentTeamId = slot + 1;
    rt.cleanWins();
    rt.currentCardType = CardKind::Character;
    rt.currentCardFlag = 0;
    rt.currentCardPower = 0;
}
