/*
 * Starts fights by writing what the playback needs into rt and then sending the request. Every
 * path ends in send(), which notes the kind and converts it to its code; campaign fights pass
 * through sendGate() first. enterGate() must come before fightGate(), which takes the gate's id
 * from what it stored.
 */
#include "screens/common/Battles.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/Scenery.h"

namespace {

FightCode codeOf(FightKind kind) {
    switch (kind) {
        case FightKind::Campaign: return FightCode::Campaign;
        case FightKind::GuildBoss: return FightCode::GuildBoss;
        case FightKind::WorldBoss: return FightCode::WorldBoss;
        case FightKind::Arena: return FightCode::Arena;
        case FightKind::Ladder: return FightCode::Ladder;
        case FightKind::Plunder: return FightCode::Plunder;
        case FightKind::FlagWar: return FightCode::FlagWar;
        // Story leaves the switch for the final return, where any value without a case would also
        // end, as code 999.
        case FightKind::Story: break;
    }
    return FightCode::Story;
}

void send(Main& rt, FightKind kind, const Query& query, const std::string& title = {}) {
    rt.currentFightType = kind;
    FuncSetData::sendAction(rt, query, static_cast<int>(codeOf(kind)), title);
}

void sendGate(Main& rt, const Value& difficulty, int gateId, const std::string& title) {
    // A refused sweep leaves its mark, which would cost this fight's result its buttons.
    rt.fightType = CampaignRequest::kFight;
    send(rt, FightKind::Campaign, Query::key("b1").add("a", difficulty).add("c", gateId), title);
}

std::string titleOf(const Main& rt, GateId gate) {
    const std::string act = "第 " + std::to_string(gate.act) + " 幕  ";
    // The act's last gate bears the act's own name, and the others bear their number: gate 3 of
    // act 2 reads "第 2 幕  第 3 回".
    if (gate.number >= kGatesPerAct) return act + ActDescription{rt.oTaskdes[gate.act]}.name().text();
    return act + "第 " + std::to_string(gate.number) + " 回";
}

}  // namespace

void Battles::fight(Main& rt, FightKind kind, const std::string& opponent, const Query& query) {
    rt.currentAttackGateName = opponent;
    send(rt, kind, query);
}

bool Battles::checkStamina(Main& rt, int fights) {
    // Exactly enough stamina passes: at 5 a fight, 10 fights need 50, so 50 is accepted and 49
    // brings up the offer.
    if (rt.currentMainInfoHealthNow >= fights * CampaignProgress{rt.oTask}.staminaPerFight().toLong())
        return true;
    FuncConfirm::addConfirmMC(rt, "购 买", "您的体力不足，是否购买体力？", [&rt] { Open::stamina(rt); });
    return false;
}

void Battles::enterGate(Main& rt, GateId gate) {
    rt.currentAttackGateAutoId = gate.id();
    rt.currentAttackRoundId = gate.act;
    rt.currentAttackGateName = titleOf(rt, gate);
}

void Battles::fightGate(Main& rt, const Value& difficulty, const std::string& title) {
    // Clears the mark that an earlier fightNextGate() may have left.
    rt.currentAttackGateNextFlag = 0;
    sendGate(rt, difficulty, rt.currentAttackGateAutoId, title);
}

void Battles::fightNextGate(Main& rt, GateId gate) {
    rt.currentAttackGateNextFlag = 1;
    // The gate goes into a field of its own, and the current id and title stay those of the gate
    // entered last. The difficulty is carried over from rt.currentAttackLevelId.
    rt.currentAttackGateNextId = gate.id();
    sendGate(rt, rt.currentAttackLevelId, gate.id(), "挑战下一关卡");
}
