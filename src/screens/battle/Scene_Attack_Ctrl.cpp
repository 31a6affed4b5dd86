/*
 * Draws the battle modes as figures, each of which opens its mode when tapped or stands as a
 * shadow while the mode is closed. update() walks one fixed table and, for each entry, asks the
 * level gates, picks the figure and decides on the red mark. Gates and badges count only when both
 * oCul and oCub are present; without them the campaign is the one figure that can be tapped.
 */
#include "screens/battle/Scene_Attack_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/LevelGates.h"
#include "core/records/Pending.h"
#include "core/sdk/StorePlatform.h"
#include "screens/common/SceneFigure.h"
#include "toolkit/assets/PackageArt.h"

namespace {

using Mode = LevelGates::Battle;

struct Entry {
    Mode mode;
    SceneFigure figure;
    void (*open)(Main&);
};
constexpr Entry kEntries[] = {
    {Mode::Campaign, {104006, "副本", {20, 215}}, Open::campaign},
    {Mode::WorldBoss, {110001, "除妖", {205, 285}}, Open::worldBoss},
    {Mode::Arena, {105002, "擂台", {390, 205}}, Open::arena},
    {Mode::Ladder, {103005, "功名", {575, 285}}, Open::ladder},
    {Mode::Plunder, {101007, "抢夺", {760, 215}}, Open::plunder},
};
constexpr int kDemonHunter = 107004;
/// Below this level the badge points at the campaign, above it at the other modes.
constexpr int kSettledLevel = 5;

SceneFigure figureOf(const Main& rt, const Entry& entry) {
    SceneFigure figure = entry.figure;
    // Only the fighter is swapped, and on a copy, so the label and the place still come from the
    // table.
    if (entry.mode == Mode::WorldBoss && rt.platform->isVariantEdition()) figure.fighterId = kDemonHunter;
    return figure;
}

bool hasBadge(const Main& rt, Mode mode) {
    const int level = Player{rt.oCub}.level().toInt();
    // Levels 2 to 4 mark the campaign, and levels from 6 up mark a pending world boss or arena. At
    // exactly 5, as at 1, no figure has a badge.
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
        const SceneFigure figure = figureOf(rt, entry);
        if (entry.mode != Mode::Campaign && !(knowsGates && gate.isOpen())) {
            figure.addShadowTo(row);
            continue;
        }
        // The callback may keep a reference to entry because it names an element of kEntries,
        // which lives as long as the program.
        MC& shown = figure.addTo(row, rt, knowsGates && gate.isNew(), [this, &entry] { entry.open(rt); });
        if (knowsGates && hasBadge(rt, entry.mode)) SceneFigure::addRedMark(shown);
    }
}
