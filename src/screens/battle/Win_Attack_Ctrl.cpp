/*
 * Shows one act of the campaign as a map, beside a list of acts and a difficulty button. The shown
 * act, the furthest act, the current gate and the difficulty are kept in fields of the root, which
 * open() and followProgress() fill from the progress record and the drawing methods read.
 * updateTask() therefore brings these fields up to date before it draws, and update() calls it
 * ahead of updateNav(). A tap on an act redraws the map, a tap on a gate that isn't locked opens
 * its explanation, and another difficulty is requested from the server.
 */
#include "screens/battle/Win_Attack_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Player.h"
#include "core/window/Win_Ctrl.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/DragList.h"
#include "toolkit/views/Backdrop.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr const char* kDifficultyNames[] = {"难度一", "难度二", "难度三", "难度四",
                                            "难度五", "难度六", "难度七", "难度八"};
// The selector offers this many rows, fewer than there are names; the difficulty button can still
// name the higher ones.
constexpr int kSelectableDifficulties = 5;
constexpr int kActsPerBoss = 5;

constexpr Point kDifficultyPlace{795, 12}, kListPlace{795, 100};
/// On the plate's lower edge, clear of the act list below.
constexpr Point kDifficultyArrowPlace{58, 42};
constexpr Size kRow{150, 70};
constexpr int kVisibleActs = 7;
/// The list grows beyond this only with the acts that the progress really holds.
constexpr int kPlausibleActs = 99;

// Difficulties count from 1, so 3 reads element 2. A number outside the table gives an empty
// caption instead of reading past its end.
std::string nameOfDifficulty(int difficulty) {
    return difficulty >= 1 && difficulty <= std::ssize(kDifficultyNames) ? kDifficultyNames[difficulty - 1]
                                                                         : "";
}

MC& addPlate(MC& parent, Point place, int difficulty) {
    MC& plate = parent.addGroup(place);
    // The difficulty is the last digit of the picture's name, so 3 gives "bg.attackbglevel03".
    addPicture(plate, "bg.attackbglevel0" + std::to_string(difficulty));
    return plate;
}

void addCaption(MC& plate, const std::string& caption) {
    addText(plate, Align::Center, {0, 17, kRow.width, 35}, caption, 21);
}

const char* starIconOf(const GateRecord& gate) {
    if (gate.hasAllStars()) return "icon.iconallstar1";
    return isPositive(gate.stars()) ? "icon.iconallstar2" : "icon.iconallstar3";
}

void addStaminaBar(MC& map, const Value& cost, const ActRecord& act) {
    MC& bar = map.addGroup({15, 12});
    addPicture(bar, "bg.attackbghealth");
    addText(bar, Align::Center, {152, 13, 50, 35}, cost, 22, kGold);
    // One star icon for each gate, 38 apart: the first at x 222, the fifth at 374.
    for (int index = 0; index < kGatesPerAct; ++index)
        addPicture(bar, starIconOf(act.gate(index)), {222 + 38.0 * index, 10});
}

void addTips(MC& map) {
    addPicture(map, "bg.attackbgtips", {220, 578});
    addText(map, Align::Center, {220, 582, 520, 30}, "本幕全三星通关，方能解锁下一幕。", 18, kGold);
    addText(map, Align::Center, {220, 606, 520, 30}, "三星通关条件：所有随从不能阵亡。", 18);
}

}  // namespace

void Win_Attack_Ctrl::open() {
    hideCaller();
    // A fresh map starts on the furthest act. Setting listedFurthestAct to the same figure keeps
    // the first followProgress() from taking it for new progress and redrawing the list early.
    // Without a progress record the root's fields keep their values.
    if (const CampaignProgress progress{rt.oTask}) {
        rt.currentAttackLevelMaxId = progress.highestDifficulty();
        rt.currentAttackLevelId = progress.difficulty().toInt();
        rt.currentAttackRoundId = listedFurthestAct = progress.furthestAct();
    }
    for (Layer* layer : {&task_MC, &level_MC, &nav_MC})
        layer->rebuild();
    FuncGame::addButtonSmall(*this, Win_Ctrl::kReturnPlace, ButtonStyle::Return, "返回",
                             [this] { returnToCaller(); });
    // The descriptions are fetched only while none are held. Until they are there, updateTask()
    // shows a plain backdrop in place of the act.
    if (!rt.oTaskdes) FuncSetData::getData(rt, {.action = "taskdes", .title = "获取任务描述数据"});
}

void Win_Attack_Ctrl::update() {
    updateTask();
    updateLevel();
    updateNav();
}

void Win_Attack_Ctrl::updateTask() {
    const CampaignProgress progress{rt.oTask};
    // This has to come before the act is looked up: it may move the shown act forward, and it sets
    // the furthest act and the current gate that addGate() compares against.
    if (progress) followProgress();
    MC& map = task_MC.rebuild();
    const ActRecord act = progress.act(rt.currentAttackRoundId);
    if (const ActDescription description{rt.oTaskdes[act.id()]}) {
        addAct(map, act, description);
    } else {
        map.add(FuncGame::getBackdrop());
    }
    if (progress) addTips(map);
}

void Win_Attack_Ctrl::followProgress() {
    const CampaignProgress progress{rt.oTask};
    rt.currentAttackRoundMaxId = progress.furthestAct();
    rt.currentAttackGateId = progress.currentGate();
    // The test is against the act the list was drawn with, so an advance is noticed even if the
    // root's figure was raised elsewhere. With a list drawn at act 4 and progress now at 5, the
    // map jumps to act 5 and the list gains a row. Without an advance, the act the player picked
    // stays.
    if (rt.currentAttackRoundMaxId > listedFurthestAct) {
        rt.currentAttackRoundId = rt.currentAttackRoundMaxId;
        updateNav();
    }
    markShownAct();
}

void Win_Attack_Ctrl::addAct(MC& map, const ActRecord& act, const ActDescription& description) {
    map.add(FuncGame::getBackGroupById3(rt, "taskmap" + description.mapId().text()));
    addStaminaBar(map, CampaignProgress{rt.oTask}.staminaPerFight(), act);
    addGuard(map, act, description);
    for (int index = 0; index < kGatesPerAct; ++index) {
        if (const GateRecord gate = act.gate(index)) addGate(map, gate, index, description);
    }
}

void Win_Attack_Ctrl::addGuard(MC& map, const ActRecord& act, const ActDescription& description) {
    MC& tile = map.add(FuncGame::getCardBoss(rt, description.guardId(), description.guardName()), {650, 8});
    // Acts whose id is a multiple of five, such as 5 and 10, get the boss mark on their guard.
    if (act.id().toLong() % kActsPerBoss == 0) addPicture(tile, "fight.fightboss", {-22, -4});
    if (!Player{rt.oCub}.stamina()) return;
    addPicture(tile, "bg.trainbgsmall", {-178, 14});
    tile.add(staminaCounter(rt), {-168, 18});
}

void Win_Attack_Ctrl::addGate(MC& map, const GateRecord& gate, int index, const ActDescription& description) {
    GateState state = GateState::Locked;
    // With act 3 the furthest and gate 2 the current one, act 3 shows gates 0 and 1 as cleared, 2
    // as next, and 3 and 4 as locked. Act 2 lies behind the furthest act, so all its gates are
    // cleared whatever the current gate is.
    if (index < rt.currentAttackGateId || rt.currentAttackRoundId < rt.currentAttackRoundMaxId) {
        state = GateState::Cleared;
    } else if (index == rt.currentAttackGateId && rt.currentAttackRoundId == rt.currentAttackRoundMaxId) {
        state = GateState::Next;
    }
    MC& building = map.add(
        FuncGame::getAttackBuild(rt, {description.mapId(), index, gate.stars(), description.name(), state}));
    if (state == GateState::Locked) return;
    // The record is passed on with its index, by which the explanation window recognises the act's
    // last gate. Locked gates have returned above and get no tap handler.
    Func::click(building, [this, entry = gate.withIndex(index)] {
        rt.updateWinExplain(*this, entry);
        rt.win_Explain_Ctrl.update();
    });
}

void Win_Attack_Ctrl::updateLevel() {
    MC& holder = level_MC.rebuild();
    // Without progress the layer stays empty, so there is no button that could open the selector.
    if (!rt.oTask) return;
    MC& button = addPlate(holder, kDifficultyPlace, rt.currentAttackLevelId);
    addCaption(button, nameOfDifficulty(rt.currentAttackLevelId));
    addPicture(button, "bg.attacklevelarrow", kDifficultyArrowPlace);
    addClip(button, "icon.iconshineMC", {22, 16});
    Func::click(button, [this] { toggleSelector(); });
}

void Win_Attack_Ctrl::updateNav() {
    listedFurthestAct = rt.currentAttackRoundMaxId;
    // Caps the rows at 99 or at the number of acts held, whichever is larger, so that an absurd
    // furthest act can't build an endless list. A furthest act of 500 with 20 acts held gives 99
    // rows; a negative one gives none.
    const int rows =
        std::clamp(listedFurthestAct, 0, std::max(CampaignProgress{rt.oTask}.acts().size(), kPlausibleActs));
    MC& list = addClip(nav_MC.rebuild(), "bg.attackbgsmallMC", kListPlace).addGroup();
    // The blank gives the list its full height from the start: 12 rows of 70 make 840.
    list.add(FuncRes::getBlank({0, 0, kRow.width, kRow.height * rows}));
    // The old icons belong to the plates of the previous list, and markShownAct() relies on
    // swords[row] matching the row drawn below.
    swords.clear();
    for (int row = 0; row < rows; ++row) {
        // The newest act is on top: with 12 as the furthest, row 0 is act 12 and row 11 is act 1.
        const int act = listedFurthestAct - row;
        MC& plate = addPlate(list, {0, kRow.height * row + 3}, rt.currentAttackLevelId);
        addCaption(plate, "第 " + std::to_string(act) + " 幕");
        swords.emplace_back(addPicture(plate, "icon.iconswords", {0, 13}));
        // The tap needn't move the swords itself, because updateTask() reaches markShownAct()
        // through followProgress().
        Func::click(plate, [this, act] {
            rt.currentAttackRoundId = act;
            updateTask();
        });
    }
    markShownAct();
    Func::drag(list, Func::scrollRows(rows, kVisibleActs, kRow.height));
}

void Win_Attack_Ctrl::markShownAct() {
    for (int row = 0; row < std::ssize(swords); ++row)
        swords[row]->setVisible(listedFurthestAct - row == rt.currentAttackRoundId);
}

void Win_Attack_Ctrl::toggleSelector() {
    // The button both opens and closes the selector: a tap while it is open just clears it.
    if (selector_MC) return selector_MC.clear();
    MC& selector = selector_MC.rebuild(kListPlace);
    addPicture(selector, "bg.attackbgselect", {-10, -10});
    for (int difficulty = 1; difficulty <= kSelectableDifficulties; ++difficulty) {
        MC& row = addPlate(selector, {0, kRow.height * (difficulty - 1) + 3}, difficulty);
        // With 2 as the highest difficulty reached, rows 1 and 2 can be chosen. Rows 3 to 5 get
        // the "00" plate laid over their own, the unlocking level as caption and no tap handler.
        if (difficulty <= rt.currentAttackLevelMaxId) {
            addCaption(row, nameOfDifficulty(difficulty));
            Func::click(row, [this, difficulty] { chooseDifficulty(difficulty); });
        } else {
            addPicture(row, "bg.attackbglevel00");
            addCaption(row, CampaignProgress{rt.oTask}.unlockLevel(difficulty).text() + "级解锁");
        }
    }
}

void Win_Attack_Ctrl::chooseDifficulty(int difficulty) {
    // Cleared first, so that choosing the current difficulty closes the selector too, without a
    // request.
    selector_MC.clear();
    // The reply opens a new map on that difficulty; without it, this one stays as it is.
    if (difficulty != rt.currentAttackLevelId)
        FuncSetData::getData(rt, {.action = "task", .query = Query().add("a", difficulty)});
}
