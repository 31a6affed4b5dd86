#include "screens/battle/Scene_Attack_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/LevelGates.h"
#include "core/records/Pending.h"
#include "toolkit/Func.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

namespace {

using Mode = LevelGates::Battle;

struct Entry {
    Mode mode;
    const char* label;
    int figure;
    Point place;
    void (*open)(Main&);
};
constexpr Entry kEntries[] = {
    {Mode::Campaign, "副本", 104006, {20, 215}, Open::campaign},
    {Mode::WorldBoss, "除妖", 110001, {205, 285}, Open::worldBoss},
    {Mode::Arena, "擂台", 105002, {390, 205}, Open::arena},
    {Mode::Ladder, "功名", 103005, {575, 285}, Open::ladder},
    {Mode::Plunder, "抢夺", 101007, {760, 215}, Open::plunder},
};
constexpr int kDemonHunter = 107004;
/// Below this level the badge points at the campaign, above it at the other modes.
constexpr int kSettledLevel = 5;

int figureOf(const Main& rt, const Entry& entry) {
    return entry.mode == Mode::WorldBoss && (rt.gamePlat == "wdj" || rt.gamePlat == "60") ? kDemonHunter
                                                                                          : entry.figure;
}

bool hasBadge(const Main& rt, Mode mode) {
    const int level = Player{rt.oCub}.level().toInt();
    if (mode == Mode::Campaign) return level > 1 && level < kSettledLevel;
    const Pending pending{rt.oCph};
    return level > kSettledLevel && ((mode == Mode::WorldBoss && pending.has(Pending::WorldBoss)) ||
                                     (mode == Mode::Arena && pending.has(Pending::Arena)));
}

}  // namespace

void Scene_Attack_Ctrl::addFrame() {
    add(FuncGame::getBackGroupById3(rt, "scenebg102"));
}

void Scene_Attack_Ctrl::update() {
    MC& row = entries.rebuild();
    const bool knowsGates = rt.oCul && rt.oCub;
    for (const Entry& entry : kEntries) {
        const LevelGate gate = LevelGates{rt}.battle(entry.mode);
        if (entry.mode != Mode::Campaign && !(knowsGates && gate.isOpen())) {
            Pieces::addClip(row, "action.shadownpcMC", entry.place);
            continue;
        }
        const Npc npc{
            .fighterId = figureOf(rt, entry), .name = entry.label, .isNew = knowsGates && gate.isNew()};
        MC& figure = row.add(FuncGame::getNPC(rt, npc), entry.place);
        if (rt.oCul && hasBadge(rt, entry.mode)) figure.add(FuncGame::getRedTipSmall("N"), {125, -12});
        Func::click(figure, [this, &entry] { entry.open(rt); });
    }
}
