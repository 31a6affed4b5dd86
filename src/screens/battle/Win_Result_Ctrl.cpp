/*
 * Shows the outcome in rt.oPoint and offers the ways on from it. When the result clip ends,
 * repeatIfAuto may start the same gate again without a click, as long as rt.currentAttackAutoId is
 * 1. The buttons that lead on by hand set that flag back to 0, so a choice of the player ends the
 * automatic run.
 */
#include "screens/battle/Win_Result_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/LevelGates.h"
#include "screens/battle/FuncFight.h"
#include "screens/battle/Popups.h"
#include "screens/battle/RewardStrip.h"
#include "screens/common/Battles.h"
#include "screens/common/PlayerCounters.h"
#include "toolkit/assets/Sounds.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using FuncGame::addPictureButton;

namespace {

constexpr RewardStrip kStrip{"bg.winboardresultMC", {250, 400}, 3};
constexpr Point kLeftButton{10, 530}, kRightButton{810, 530};

// No stars give the failure clip and a victory with 2 stars gives "fight.fight_victory2". An
// outcome that has stars but is no victory uses the clip for all stars.
std::string clipOf(const Gains& outcome) {
    if (outcome.stars() == 0) return "fight.fight_failed";
    return "fight.fight_victory" +
           std::to_string(outcome.isVictory() ? outcome.stars() : GateRecord::kAllStars);
}

std::string gainsLine(const Gains& outcome) {
    const auto part = [](const char* label, const Value& amount) {
        return Pieces::isPositive(amount) ? label + amount.text() + "　" : "";
    };
    return part("经验：+", outcome.experience()) + part("银币：+", outcome.silver()) +
           part("绿头牌：+", outcome.greenTokens());
}

// The sum reaches the threshold only when every gate has kAllStars, provided that no gate counts
// more.
bool hasAllStars(const ActRecord& act) {
    std::int64_t stars = 0;
    for (int index = 0; index < kGatesPerAct; ++index)
        stars += act.gate(index).stars().toLong();
    return stars >= kGatesPerAct * GateRecord::kAllStars;
}

}  // namespace

void Win_Result_Ctrl::update() {
    updateResult();
    updateMoney();
    Popups::updateUplvl(rt, uplvl_MC);
}

void Win_Result_Ctrl::updateMoney() {
    // The bar has its own layer, so it can be refreshed without building the result again, which
    // would replay the clip and the sound.
    MC& bar = money_MC.rebuild({425, 20});
    Pieces::addPicture(bar, "bg.trainbgsmall", {-15, -4});
    bar.add(staminaCounter(rt));
}

void Win_Result_Ctrl::updateResult() {
    const Gains outcome{rt.oPoint};
    MC& result = result_MC.rebuild();
    addResultArt(result);
    if (outcome.cards() && outcome.items()) kStrip.add(result, rt, outcome);
    Pieces::addText(result, Align::Center, {0, 350, kLayout.width, 100}, gainsLine(outcome), 30);
    Popups::addCloseTip(result);
    if (isCampaignFight()) addCampaignButtons(result);
}

void Win_Result_Ctrl::addResultArt(MC& result) {
    const Gains outcome{rt.oPoint};
    MC& art = result.addGroup();
    art.add(FuncGame::getBackGroupById3(rt, outcome.stars() == 0 ? "taskresultfailed" : "taskresultvictory"));
    FuncFight::playThen(Pieces::addClip(art, clipOf(outcome)), [this] { repeatIfAuto(); });
    Func::click(art, [this] { close(); });
    FuncGame::playFightSoundById(rt, outcome.isVictory() ? "fightvictory" : "fightfailed");
}

// The right-hand place holds the way to improve after a defeat or the next gate after a victory,
// never both, and stays empty if that way is not open. Fighting again is offered in either case.
void Win_Result_Ctrl::addCampaignButtons(MC& result) {
    if (!Gains{rt.oPoint}.isVictory()) {
        if (LevelGates{rt}.improving(CardKind::Character).isOpen())
            addPictureButton(result, kRightButton, "btn.btngotoimprove", [this] { improve(); });
    } else if (const std::optional<GateId> next = nextGate()) {
        addPictureButton(result, kRightButton, "btn.btnfightnext", [this, next] { fightNext(*next); });
    }
    addPictureButton(result, kLeftButton, "btn.btnagain", [this] { fightAgain(); });
}

bool Win_Result_Ctrl::isCampaignFight() const {
    // While rt.fightType holds another request than kFight, there are no campaign buttons and no
    // automatic repeat.
    return rt.currentFightType == FightKind::Campaign && rt.fightType == CampaignRequest::kFight;
}

// Within an act the next gate is simply the following number. After the last gate of act 2 it is
// gate 1 of act 3, but only if act 2 has all its stars and the progress has a record of act 3.
std::optional<GateId> Win_Result_Ctrl::nextGate() const {
    const GateId fought = GateId::of(rt.currentAttackGateAutoId);
    if (fought.number < kGatesPerAct) return GateId{fought.act, fought.number + 1};
    const CampaignProgress progress{rt.oTask};
    if (!hasAllStars(progress.act(fought.act)) || !progress.act(fought.act + 1)) return std::nullopt;
    return GateId{fought.act + 1, 1};
}

void Win_Result_Ctrl::repeatIfAuto() {
    // Stamina is checked last, so the check runs only when a repeat is really due.
    if (rt.currentAttackAutoId == 1 && isCampaignFight() && Battles::checkStamina(rt))
        Battles::fightGate(rt, rt.currentAttackLevelId, "挂机挑战当前关卡");
}

void Win_Result_Ctrl::fightAgain() {
    // The check comes first, so a refused click leaves the automatic mode as it was.
    if (!Battles::checkStamina(rt)) return;
    rt.currentAttackAutoId = 0;
    Battles::fightGate(rt, rt.currentAttackLevelId, "重新挑战当前关卡");
}

void Win_Result_Ctrl::fightNext(GateId gate) {
    if (!Battles::checkStamina(rt)) return;
    rt.currentAttackAutoId = 0;
    Battles::fightNextGate(rt, gate);
}

void Win_Result_Ctrl::improve() {
    rt.currentAttackAutoId = 0;
    rm();
    Open::improvement(rt, rt.win_Attack_Ctrl, CardKind::Character, {});
}

void Win_Result_Ctrl::close() {
    // The reset lets the next campaign outcome count as a fight again, whatever request led here.
    rt.fightType = CampaignRequest::kFight;
    returnToCaller();
}
