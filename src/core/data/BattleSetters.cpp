/*
 * Takes the battle replies of the server, stores their records on the root and redraws the windows
 * that show them. kRoutes ties each setter to the requests it answers, and most setters go on only
 * if store() took a record. A fight reply does the most: setFight() starts the playback and then
 * passes the same reply through the setters of the single modes, since it may carry their records
 * too.
 */
#include <utility>

#include "core/Main.h"
#include "core/data/Routes.h"
#include "core/records/Campaign.h"
#include "screens/battle/Win_Attack_Ctrl.h"
#include "screens/battle/Win_Fight_Ctrl.h"
#include "screens/battle/Win_Health_Ctrl.h"
#include "screens/battle/Win_Rob_Ctrl.h"
#include "screens/common/Battles.h"

namespace {

void redrawMap(Main& rt) {
    if (rt.win_Attack_Ctrl) rt.win_Attack_Ctrl->updateTask();
}

void setTask(Main& rt, const Value& reply, int) {
    if (!store(rt.oTask, reply["task"])) return;
    rt.updateWinAttack(rt.main_Scene_Ctrl);
    rt.win_Attack_Ctrl.update();
    rt.removeGameStory();
}

void setBoss(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oBoss, reply["unboss"], rt.win_Boss_Ctrl);
}

void setChallenge(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oChallenge, reply["fight"], rt.win_Challenge_Ctrl);
}

void setRanking(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oRanking, reply["ranking"], rt.win_Ranking_Ctrl);
}

void setRob(Main& rt, const Value& reply, int code) {
    if (!store(rt.oRob, reply["rob"]) || !rt.win_Rob_Ctrl) return;
    // A search brings only a new opponent to show, so the window refreshes its fight part instead
    // of being drawn whole.
    if (code == Win_Rob_Ctrl::kSearchCode) return rt.win_Rob_Ctrl->updateFight();
    rt.win_Rob_Ctrl.update();
}

// Finds the window that the fight window returns to when playback ends.
Caller senderOf(const Main& rt, FightCode code) {
    switch (code) {
        case FightCode::Campaign: return rt.win_Attack_Ctrl;
        case FightCode::WorldBoss: return rt.win_Boss_Ctrl;
        case FightCode::Arena: return rt.win_Challenge_Ctrl;
        case FightCode::GuildBoss: return rt.guild_Fight_Ctrl;
        case FightCode::Ladder: return rt.win_Ranking_Ctrl;
        case FightCode::Plunder: return rt.win_Rob_Ctrl;
        case FightCode::FlagWar: return rt.guild_Winfo_Ctrl;
        case FightCode::Story: return rt.game_Story_Ctrl;
    }
    // Reached when the number that setFight() casts matches no enumerator; the fight then has no
    // caller.
    return {};
}

void startPlayback(Main& rt, const Value& reply, FightCode code) {
    rt.removeWinResult();
    rt.removeWinExplain();
    // Assigned even if the reply has no "point", so that the result of an earlier fight is not
    // shown for this one.
    rt.oPoint = reply["point"];
    rt.updateWinFight(senderOf(rt, code));
    rt.win_Fight_Ctrl.update();
}

void setFight(Main& rt, const Value& reply, int code) {
    const auto fight = static_cast<FightCode>(code);
    const bool isFought = store(rt.oFight, reply["pbattle"]);
    // Reads the flag and clears it in one step. A refused fight uses it up as well, so a later
    // fight cannot move on by mistake.
    const bool askedForNextGate = std::exchange(rt.currentAttackGateNextFlag, 0) == 1;
    // All three must hold: the fight took place, the next gate was asked for, and it is a campaign
    // fight.
    const bool movesOn = isFought && askedForNextGate && fight == FightCode::Campaign;
    if (movesOn) Battles::enterGate(rt, GateId::of(rt.currentAttackGateNextId));

    if (isFought) {
        startPlayback(rt, reply, fight);
    } else if (rt.win_Fight_Ctrl) {
        // No fight came back, so an open fight window has nothing to play and gives way to its
        // caller.
        rt.win_Fight_Ctrl->returnToCaller();
    }

    // store() stands first so that it runs whatever movesOn is. The map is also redrawn without a
    // new task record, because entering the next gate changes it.
    if (store(rt.oTask, reply["task"]) || movesOn) redrawMap(rt);
    // Each setter ignores a reply without its record. They get 0 because the fight code belongs to
    // another numbering than the code setRob() compares.
    for (const Route::Setter setMode : {setBoss, setChallenge, setRanking, setRob})
        setMode(rt, reply, 0);
    storeAndDraw(rt.oGbinfo, reply["gbinfo"], rt.guild_Fight_Ctrl);
    storeAndDraw(rt.oGwinfo, reply["gwinfo"], rt.guild_Winfo_Ctrl);
}

void setSaodangWinResult(Main& rt, const Value& reply, int) {
    if (!store(rt.oPoint, reply["point"])) return;
    // A result window that is already open is reused; a new one gets no caller.
    if (!rt.win_Result_Ctrl) rt.updateWinResult({});
    rt.win_Result_Ctrl.update();
    redrawMap(rt);
}

void setPower(Main& rt, const Value& reply, int code) {
    // storeAndDraw() stands first, so the window closes only after a purchase whose new stamina
    // has been stored.
    if (storeAndDraw(rt.oPower, reply["power"], rt.win_Health_Ctrl) && code == Win_Health_Ctrl::kPurchaseCode)
        rt.removeWinHealth();
}

void setPower2(Main& rt, const Value& reply, int) {
    if (storeAndDraw(rt.oPower, reply["power"], rt.win_Health_Ctrl))
        rt.pendingUpdates.mark(rt.main_Info_Ctrl);
}

void setTwboss(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oTwboss, reply["twboss"], rt.win_Drop_Ctrl);
}

void setTwchallenge(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oTwchallenge, reply["tfight"], rt.win_Drop_Ctrl);
}

void setTwrank(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oTwrank, reply["trank"], rt.win_Drop_Ctrl);
}

// The first column holds action names as the openers send them, the second holds request names;
// both are separated by spaces. A setter with entries in both, such as setPower(), tells its
// requests apart by the code.
constexpr Route kRoutes[] = {
    {"task", "", setTask},           {"", "b1 b3 c2 c3 d1 d2 j18 n2 m4", setFight},
    {"", "b5", setSaodangWinResult}, {"power", "g3", setPower},
    {"", "g6", setPower2},           {"unboss", "", setBoss},
    {"fight", "", setChallenge},     {"ranking", "", setRanking},
    {"rob", "c1 c4", setRob},        {"twboss", "", setTwboss},
    {"tfight", "", setTwchallenge},  {"trank", "", setTwrank},
};

}  // namespace

Routes battleRoutes() {
    return kRoutes;
}
