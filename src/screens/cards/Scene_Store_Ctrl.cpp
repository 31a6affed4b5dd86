/*
 * Walks the bag table once, placing a shadow for a closed bag and a clickable keeper for an open
 * one, whose click brings up the bag window and switches it to that bag.
 */
#include "screens/cards/Scene_Store_Ctrl.h"

#include "core/Main.h"
#include "core/records/Pending.h"
#include "screens/cards/StoreBags.h"
#include "screens/cards/Win_Bag_Ctrl.h"
#include "toolkit/assets/PackageArt.h"

void Scene_Store_Ctrl::addFrame() {
    add(FuncGame::getBackGroupById3(rt, "scenebg105"));
    const LevelGates gates{rt};
    for (const StoreBag& bag : kStoreBags) {
        if (!bag.isOpen(gates)) {
            bag.keeper.addShadowTo(*this);
            continue;
        }
        // Holding the bag by reference outlasts the loop, since kStoreBags lives as long as the
        // program.
        MC& keeper = bag.keeper.addTo(*this, rt, gates.storeTab(bag.position).isNew(), [this, &bag] {
            rt.updateWinBag(rt.main_Scene_Ctrl);
            rt.win_Bag_Ctrl->switchTo(bag);
        });
        if (bag.type == StoreBag::kGiftType && Pending{rt.oCph}.has(Pending::StoreGifts))
            SceneFigure::addRedMark(keeper);
    }
}
