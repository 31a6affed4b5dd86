/*
 * Explains one gate of the campaign before the fight: its guard, the difficulty, the possible
 * drops, and the buttons to fight or sweep it. update() reads the act from the progress and its
 * description from rt.oTaskdes, has dropTiles() collect the tiles and places them by their number.
 * The act's last gate shows the guard's own picture and adds the drops that come from the guard.
 * Fights and sweeps check the stamina first and take their difficulty from difficulty().
 */
#include "screens/battle/Win_Explain_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/Presence.h"
#include "screens/common/Battles.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"
#include "toolkit/views/Stars.h"

using namespace Pieces;
using FuncGame::addButtonBig;
using FuncGame::getItemExplain;

namespace {

/// By difficulty.
constexpr const char* kGemNames[] = {"青宝石", "绿宝石", "蓝宝石", "紫宝石", "橙宝石", "红宝石"};
// The template of the table's first gem; the others follow in the table's order, so the difficulty
// is added to reach the right one.
constexpr int kFirstGem = 31001;
constexpr std::int64_t kRabbleBaseLevel = 9;
constexpr int kShortSweep = 5;

/// Two to a row, and centred on the drops' side of the board.
Point tilePlace(int index, int count) {
    constexpr Point kCentre{580, 196}, kPitch{260, 216};
    // The last tile of an odd number has no neighbour and is centred in its row.
    const bool isAlone = index == count - 1 && count % 2 == 1;
    // Three tiles stand at (450, 88), (710, 88) and, alone in its row, (580, 304).
    const double column = isAlone ? 0 : index % 2 - 0.5;
    // Up to two tiles share the middle line, at y 196. With more, the whole-number division gives
    // rows 0 and 1, half a pitch above and below it. That covers four tiles, the most that
    // dropTiles() returns.
    const double row = count <= 2 ? 0 : index / 2 - 0.5;
    return kCentre + Point{kPitch.x * column, kPitch.y * row};
}

}  // namespace

void Win_Explain_Ctrl::addFrame() {
    addPicture(*this, "bg.explainbg", {20, 20});
}

void Win_Explain_Ctrl::update() {
    MC& content = info_MC.rebuild();
    if (const CampaignProgress progress{rt.oTask}) {
        const ActRecord act = progress.act(rt.currentAttackRoundId);
        const ActDescription description{rt.oTaskdes[act.id()]};
        addGuard(content, description);
        // The tiles are collected before any is placed, because each place depends on how many
        // there are.
        const std::vector<View> tiles = dropTiles(act, description);
        const int count = static_cast<int>(tiles.size());
        for (int index = 0; index < count; ++index)
            content.add(tiles[index], tilePlace(index, count));
    }
    // Outside the condition, so the fight can be started even when there is no progress to
    // explain.
    addButtons(content);
}

bool Win_Explain_Ctrl::isLastGate() const {
    // Gates count from 0 within the act. The index is the one the map attached to the record when
    // the gate was tapped.
    return gate.index() == kGatesPerAct - 1;
}

void Win_Explain_Ctrl::addGuard(MC& content, const ActDescription& description) {
    // The other gates have a general picture in the guard's place, though the name below it is the
    // guard's at every gate.
    content.add(isLastGate()
                    ? FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, description.guardId())
                    : FuncRes::getResByName("bg.explainchar"),
                {100, 85});
    const std::string guard = "守　卫：{" + description.guardName().text() + "}";
    addMarkedText(content, Align::Left, {80, 428, 270, 35}, guard, 24, kGold, kWhite);
    addText(content, Align::Left, {80, 472, 120, 35}, "难　度：", 24, kGold);
    content.add(FuncGame::getStarBigById(rt.currentAttackLevelId), {176, 475});
}

std::vector<View> Win_Explain_Ctrl::dropTiles(const ActRecord& act, const ActDescription& description) const {
    const int level = rt.currentAttackLevelId;
    // This tile is there at every gate, so the list is never empty. Its level rises with the
    // difficulty: 9 + 2 = 11 at difficulty 2.
    std::vector<View> tiles{getItemExplain(
        rt, ExplainKind::FirstPicture, {.level = kRabbleBaseLevel + level, .name = "虾兵蟹将", .stars = 1},
        "本回合有几率掉落各种虾兵蟹将卡牌。")};
    // The difficulty indexes the names directly, without subtracting 1: difficulty 2 takes the
    // third name and template 31003. From 6 up there is no name, and the tile is left out.
    if (level >= 0 && level < std::ssize(kGemNames)) {
        const std::string shards = std::string(kGemNames[level]) + "碎片";
        tiles.push_back(getItemExplain(rt, ExplainKind::Item,
                                       {.templateId = kFirstGem + level, .name = shards},
                                       "本回合3星通关必掉" + shards + "。"));
    }
    // What follows drops only from the guard of the act, who is met at the last gate.
    if (!isLastGate()) return tiles;

    if (description.guardId()) {
        const std::string shards = description.guardName().text() + "碎片";
        tiles.push_back(getItemExplain(rt, ExplainKind::Fragment,
                                       {.templateId = description.guardId(), .name = shards},
                                       "本回合有几率掉落" + shards + "。"));
    }
    // The guard's equipment is optional, and an unset template means that there is none to show.
    if (const CardFace equipment = act.guardEquipment(); isSetByValue(equipment.templateId)) {
        tiles.push_back(getItemExplain(rt, ExplainKind::Equipment, equipment,
                                       "本回合有几率掉落" + equipment.name.text() + "装备卡牌。"));
    }
    return tiles;
}

void Win_Explain_Ctrl::addButtons(MC& content) {
    addButtonBig(content, {738, 555}, ButtonStyle::Confirm, "挑战本回", [this] { fight(); });
    // Sweeping is offered only for a gate with all its stars; otherwise the fight button stands
    // alone.
    if (!gate.hasAllStars()) return;
    addButtonBig(content, {310, 555}, ButtonStyle::Secondary, "扫荡五次",
                 [this] { sweep(CampaignRequest::kFiveSweeps); });
    addButtonBig(content, {524, 555}, ButtonStyle::Weighty, "体力耗光",
                 [this] { sweep(CampaignRequest::kSweepAll); });
}

Value Win_Explain_Ctrl::difficulty() const {
    // The server may drop the progress while this window is open.
    return rt.oTask ? CampaignProgress{rt.oTask}.difficulty() : rt.currentAttackLevelId;
}

void Win_Explain_Ctrl::fight() {
    // On a failed check nothing more happens here, so neither the gate is entered nor the fight
    // requested.
    if (!Battles::checkStamina(rt)) return;
    Battles::enterGate(rt, GateId::of(gate.id().toInt()));
    Battles::fightGate(rt, difficulty());
}

void Win_Explain_Ctrl::sweep(int kind) {
    // The five sweeps ask for the stamina of five fights at once; sweeping until it is used up
    // needs enough for just one.
    if (!Battles::checkStamina(rt, kind == CampaignRequest::kFiveSweeps ? kShortSweep : 1)) return;
    // Set only after the check, so a refused sweep leaves the former fight type in place. The same
    // number goes to the server as "e".
    rt.fightType = kind;
    FuncSetData::sendAction(rt, Query::key("b5").add("a", difficulty()).add("c", gate.id()).add("e", kind),
                            1);
}
