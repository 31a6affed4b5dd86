/*
 * Applies the keys that do not belong to one particular action: tutorial step, player, team,
 * pending counters and the list of outdated caches. setInit() stores each record that is present
 * and then redraws what depends on it. The player comes before the pending counters, because
 * applyPending() reads the free meal from the stored player. Header and menu are only marked for a
 * later redraw, so several changes in one reply need not draw them several times.
 */
#include "core/Main.h"
#include "core/data/Pipeline.h"
#include "core/data/Routes.h"
#include "core/records/Pending.h"
#include "core/records/Player.h"
#include "screens/battle/Win_Attack_Ctrl.h"

namespace {

/// From this stage on the tutorial is over.
constexpr int kTutorialEnd = 40;

constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;
constexpr std::int64_t kLunch = 12 * kHour, kDinner = 18 * kHour, kMealLength = kHour;

// Times are seconds since midnight. At 45000 (12:30) an unclaimed meal gives 0; a claimed one
// gives 64800 - 45000 = 19800, the wait until dinner. At 70000 both meals are over, and the result
// is 86400 + 43200 - 70000 = 59600, the wait until lunch on the next day.
std::int64_t secondsToFreeMeal(std::int64_t time, bool unclaimed) {
    const bool isMealTime =
        (time >= kLunch && time < kLunch + kMealLength) || (time >= kDinner && time <= kDinner + kMealLength);
    if (isMealTime && unclaimed) return 0;
    if (time < kLunch) return kLunch - time;
    return (time < kDinner ? kDinner : kDay + kLunch) - time;
}

void redrawScene(Main& rt, SceneId scene) {
    if (rt.currentSceneId == scene) rt.main_Scene_Ctrl.update();
}

void applyPlayer(Main& rt) {
    const Player player{rt.oCub};
    // The text holds the present and the greatest value: "35/120" gives 35 and 120.
    const Value stamina = player.stamina().split('/');
    rt.currentMainInfoHealthTime = player.secondsToNextStamina();
    rt.currentMainInfoHealthNow = stamina[0].toInt();
    rt.currentMainInfoHealthMax = stamina[1].toInt();
    rt.currentMainInfoKeepGiftTime = player.secondsToKeepGift().toInt();
    rt.pendingUpdates.mark(rt.main_Info_Ctrl);
    rt.pendingUpdates.mark(rt.main_Menu_Ctrl);
    if (rt.win_Attack_Ctrl) rt.win_Attack_Ctrl->updateLevel();
    rt.win_Result_Ctrl.updateMoney();
}

void applyPending(Main& rt, const Value& reply) {
    const Pending pending{rt.oCph};
    // Tells whether the reply mentions a counter, so that only the areas it concerns are redrawn.
    const auto names = [&](Pending::Counter counter) { return pending.count(counter).isSet(); };
    rt.getHealthTime1 = rt.getHealthTime =
        secondsToFreeMeal(pending.secondsOfDay(), Player{rt.oCub}.hasFreeMeal());

    if (names(Pending::Mail) || names(Pending::DailyTasks) || names(Pending::WorldBoss))
        rt.pendingUpdates.mark(rt.main_Info_Ctrl);
    if (names(Pending::Palace) || names(Pending::StoreGifts)) rt.pendingUpdates.mark(rt.main_Menu_Ctrl);
    if (names(Pending::Palace)) redrawScene(rt, SceneId::Palace);
    if (names(Pending::StoreGifts)) redrawScene(rt, SceneId::Store);
    if (names(Pending::Arena)) redrawScene(rt, SceneId::Battle);
    // The greeting opens only if it is pending and its record came in the same reply, since the
    // window draws from oSignin.
    if (pending.has(Pending::Greeting) && store(rt.oSignin, reply["signin"])) {
        rt.updateWinNewLandAward();
        rt.win_NewLandAward_Ctrl.update();
    }
}

struct Cache {
    std::string_view name;
    void (*drop)(Main&);
};

// The numbers in the names count from 1 and the caches from 0, so "bag10" clears index 9. "bag2"
// has two rows because the compose record depends on the same items.
constexpr Cache kCaches[] = {
    {"team", [](Main& rt) { rt.oTeam = Value::list(); }},
    {"power", [](Main& rt) { rt.oPower = {}; }},
    {"task", [](Main& rt) { rt.oTask = {}; }},
    {"daily", [](Main& rt) { rt.oDaily = {}; }},
    {"checkin", [](Main& rt) { rt.oCheckin = {}; }},
    {"card1", [](Main& rt) { rt.oCard.set(0, {}); }},
    {"card2", [](Main& rt) { rt.oCard.set(1, {}); }},
    {"card3", [](Main& rt) { rt.oCard.set(2, {}); }},
    {"bag1", [](Main& rt) { rt.oBag.set(0, {}); }},
    {"bag2", [](Main& rt) { rt.oBag.set(1, {}); }},
    {"bag2", [](Main& rt) { rt.oCompose = {}; }},
    {"bag4", [](Main& rt) { rt.oBag.set(3, {}); }},
    {"bag10", [](Main& rt) { rt.oBag.set(9, {}); }},
};

// An emptied cache no longer counts as set, so the plain openers ask the server the next time.
void dropCaches(Main& rt, const Value& names) {
    for (const Value& name : names) {
        for (const Cache& cache : kCaches) {
            // No break after a match, or the second "bag2" row would never run.
            if (name == cache.name) cache.drop(rt);
        }
    }
}

}  // namespace

void FuncSetData::setInit(Main& rt, const Value& reply) {
    if (reply["er"]) returnToLogin(rt);
    // Zero stands for no tutorial, so a stage of 40 or more is turned into it; stage 39 is kept.
    if (store(rt.oStep, reply["step"]) && rt.oStep.toInt() >= kTutorialEnd) rt.oStep = 0;
    // No setter would move a waiting step on any more.
    if (!rt.isInTutorial()) rt.removeNewHand();
    store(rt.oUplvl, reply["uplvl"]);
    store(rt.oCfg, reply["cfg"]);
    store(rt.oCul, reply["cul"]);
    if (store(rt.oCub, reply["cub"])) applyPlayer(rt);
    if (store(rt.oCtb, reply["ctb"])) redrawScene(rt, SceneId::Team);
    // A missing or zero "tp" leaves the highest round as it was.
    if (store(rt.oCtm, reply["ctm"]) && rt.oCtm["tp"].toInt() > 0)
        rt.currentAttackRoundMaxId = rt.oCtm["tp"].toInt();
    store(rt.oCgb, reply["cgb"]);
    if (store(rt.oCph, reply["cph"])) applyPending(rt, reply);
    dropCaches(rt, reply["empty"]);
}
