/*
 * Builds and refreshes the view of one palace building. `create` assembles it, since the
 * constructor merely stores its arguments, and `refresh` later updates the caption and the dot
 * from `rt.oPalace`. The static functions answer from the records alone, so the scene can ask
 * about a building without its view.
 */
#include "screens/shop/PalaceBuilding.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "toolkit/Func.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Counters.h"

namespace {

struct Site {
    const char* name;
    Point place;
    /// Both the number in the action's key and its code.
    int action;
};

/// By `Building`.
constexpr Site kSites[] = {
    {"参拜", {270, 140}, 1}, {"休息", {110, 300}, 2}, {"炼丹", {360, 330}, 3},
    {"狩猎", {510, 190}, 5}, {"垂钓", {630, 350}, 6}, {"请安", {740, 150}, 0},
};
// Added to the building's own number, so the first building, 1, takes `scenebuild401` and
// `scenename401`.
constexpr int kPictureBase = 400;
/// Between the signboard and the red dot.
constexpr Point kNewMarkPlace{30, 4};

// `Building` counts from 1, the table and the gates from 0. A value of 0 would give -1 and read
// before the table.
int siteIndex(Building building) {
    return static_cast<int>(building) - 1;
}

const Site& siteOf(Building building) {
    return kSites[siteIndex(building)];
}

LevelGate gateOf(const Main& rt, Building building) {
    return LevelGates{rt}.palaceBuilding(siteIndex(building));
}

}  // namespace

std::shared_ptr<PalaceBuilding> PalaceBuilding::create(const Main& rt, Building building) {
    const auto view = std::make_shared<PalaceBuilding>(rt, building);
    const int picture = kPictureBase + static_cast<int>(building);
    view->setPosition(placeOf(building));
    view->add(FuncGame::getResourceById(rt, "scene.scenebuild" + std::to_string(picture)));
    view->add(FuncGame::getResourceById(rt, "scene.scenename" + std::to_string(picture)), {-8, 26});
    // The gate is asked about workshops alone; the other buildings have no lock.
    if (Palace::isWorkshop(building) && gateOf(rt, building).isNew())
        view->add(FuncRes::getResMCById("icon.iconnewMC"), kNewMarkPlace);
    if (view->isInService()) view->addCaption();
    return view;
}

Point PalaceBuilding::placeOf(Building building) {
    return siteOf(building).place;
}

std::string PalaceBuilding::nameOf(Building building) {
    return siteOf(building).name;
}

bool PalaceBuilding::isUnlocked(const Main& rt, Building building) {
    return !Palace::isWorkshop(building) || gateOf(rt, building).isOpen();
}

bool PalaceBuilding::isReady(const Main& rt, Building building) {
    return building != Building::Greeting && isUnlocked(rt, building) && Palace{rt.oPalace}.isReady(building);
}

// The number serves twice: hunting sends `k5` with code 5. The greeting hall's 0 is no such
// action, so callers must turn it aside first.
void PalaceBuilding::tend(Main& rt, Building building) {
    const int action = siteOf(building).action;
    FuncSetData::sendAction(rt, Query::key("k" + std::to_string(action)), action, "宫殿其他");
}

// Tests the record itself before asking it about the building.
bool PalaceBuilding::isInService() const {
    const Palace palace{rt.oPalace};
    return palace && (building == Building::Greeting || palace.isInService(building));
}

void PalaceBuilding::addCaption() {
    add(FuncGame::getResourceById(rt, "bg.palacecaption"), {20, 100});
    caption = add(FuncText::getTextFieldC({20, 102, 130, 28}, "", kWhite, 18));
    dot = add(FuncGame::getRedTipSmall(1), {122, 6});
    // Fills in the empty caption and sets the dot, so a new view shows its state before the first
    // tick.
    refresh();
}

void PalaceBuilding::refresh() {
    // The caption and the dot are made together, so this test covers both.
    if (!caption) return;
    const auto [text, colour] = state();
    // The colour changes only along with the text, so two states that share a text must share a
    // colour.
    if (caption->text() != text) caption->setText(text).setFontColor(colour);
    dot->setVisible(isReady(rt, building));
}

std::pair<std::string, Colour> PalaceBuilding::state() const {
    if (building == Building::Greeting) return {"每日请安", kWhite};
    if (building == Building::Worship) return {isReady(rt, building) ? "可参拜" : "今日已参拜", kWhite};
    // Comes before the clock, so a locked workshop shows the level it needs and not a time.
    if (!isUnlocked(rt, building)) return {gateOf(rt, building).level.text() + "级解锁", kYellow};
    return {Func::fmtTimeHHMMSS(Palace{rt.oPalace}.seconds(building)), kGreen};
}
