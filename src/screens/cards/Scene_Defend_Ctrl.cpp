/*
 * Draws a figure for each card kind, clickable where isOpen allows it and a shadow otherwise, and
 * judges the gates again on each update.
 */
#include "screens/cards/Scene_Defend_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/LevelGates.h"
#include "toolkit/assets/PackageArt.h"

bool Scene_Defend_Ctrl::isOpen(const Main& rt, CardKind kind) {
    // Equipment needs both root records before its gate is asked; without either it counts as
    // closed.
    return kind != CardKind::Equipment || (rt.oCul && rt.oCub && LevelGates{rt}.improving(kind).isOpen());
}

void Scene_Defend_Ctrl::addFrame() {
    add(FuncGame::getBackGroupById3(rt, "scenebg103"));
}

void Scene_Defend_Ctrl::update() {
    MC& view = figures.rebuild();
    for (const Entry& entry : kEntries) {
        if (isOpen(rt, entry.kind)) {
            // The click action may keep a reference to the entry because kEntries is static.
            entry.figure.addTo(view, rt, LevelGates{rt}.improving(entry.kind).isNew(),
                               [this, &entry] { Open::cardsToImprove(rt, entry.kind); });
        } else {
            entry.figure.addShadowTo(view);
        }
    }
}
