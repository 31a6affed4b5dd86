/*
 * Playback is a chain of callbacks: updateFightBegin takes the next action, starts its clip or
 * movement and returns, and the end of that step calls updateFightBegin again. The position in the
 * rounds moves on before an action plays, so each callback finds the following one. Fighters are
 * looked up by slot in one map, which initCampData fills before the first action. When the rounds
 * run out, or a camp is empty, finish leads on to the result or the next story stage.
 */
#include "screens/battle/Win_Fight_Ctrl.h"

#include <utility>

#include "core/Main.h"
#include "core/records/Player.h"
#include "platform/io/Log.h"
#include "screens/battle/DropCounters.h"
#include "screens/battle/FightViews.h"
#include "screens/battle/Fighter.h"
#include "screens/battle/FuncFight.h"
#include "screens/entry/Game_Story_Ctrl.h"
#include "toolkit/Toast.h"
#include "toolkit/assets/Sounds.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace FuncFight;
using FuncGame::playFightSoundById;

namespace {

constexpr Milliseconds kPauseBeforeStart = 300, kPauseBeforeResult = 2000;
constexpr int kAutoLevel = 10;
constexpr int kBackgrounds = 8, kHitEffects = 3, kHitSounds = 6;

bool hasFog(FightKind kind) {
    return kind == FightKind::Campaign || kind == FightKind::GuildBoss || kind == FightKind::WorldBoss;
}

bool offersAuto(const Main& rt) {
    return rt.currentFightType == FightKind::Campaign && !rt.isInTutorial() &&
           Player{rt.oCub}.level().toInt() >= kAutoLevel;
}

/// After a scripted fight, the story goes on with its next stage.
void continueStory(Main& rt) {
    const int fought = rt.currentGamePkId;
    // Only a fight from kFirstClip up to the one before kLastClip has a stage after it. The last
    // clip, or an id outside the range, ends the story instead.
    if (fought < Game_Story_Ctrl::kFirstClip || fought >= Game_Story_Ctrl::kLastClip)
        return rt.removeGameStory();
    rt.updateGameStory();
    rt.game_Story_Ctrl->updateAction(fought + 1);
}

}  // namespace

void Win_Fight_Ctrl::open() {
    hideCaller();
    addFrame();
}

bool Win_Fight_Ctrl::isStory() const {
    return rt.currentFightType == FightKind::Story;
}

void Win_Fight_Ctrl::addFrame() {
    const int background = isStory() ? 1005 : 1000 + pickVariant(kBackgrounds);
    add(FuncGame::getBackGroupById3(rt, "arenabg" + std::to_string(background)));
    if (isStory()) return;
    Pieces::addPicture(*this, "bg.arenatitleleft", {5, 5});
    Pieces::addPicture(*this, "bg.arenatitleright", {744, 5});
}

void Win_Fight_Ctrl::update() {
    MC& camp = addGroup();
    if (!isStory()) add(FightViews::namesBar(rt));
    if (rt.currentFightType == FightKind::Campaign) drop_MC = add(std::make_shared<DropCounters>());
    // The fighters' group was added before the names bar and the drop counters, and the effects'
    // group is added after them, so the effects come last in the child order.
    initCampData(camp, addGroup());

    const FightRecord record{rt.oFight};
    if (record.ownCamp().size() == 0 || record.foeCamp().size() == 0) {
        Log::warning("the fight record lacks a camp");
        return finish();
    }
    // The rounds are stored only once both camps are known to have members. Until then they are
    // empty and there is nothing to play.
    rounds = record.rounds();
    if (isStory()) return delayCall(*this, kPauseBeforeStart, [this] { updateFightBegin(); });
    playIntro();
}

void Win_Fight_Ctrl::initCampData(MC& camp, MC& effects) {
    const FightRecord record{rt.oFight};
    for (const Value& side : {record.ownCamp(), record.foeCamp()}) {
        for (const Value& member : side) {
            const CampEntry entry{member};
            const std::optional<Point> home = getCharZoneById(entry.slot());
            // A member is passed over when its slot has no place on the stage or is already taken,
            // so of two members with the same slot the first one stays.
            if (!home || fighterAt(entry.slot())) continue;
            currentFightCampChar[entry.slot()] =
                camp.add(std::make_shared<Fighter>(rt, entry, *home, effects.addGroup()));
        }
    }
    // The loop above added the fighters in the order of the record. This pass adds them again in
    // kStackingOrder, so their overlap follows their slots instead.
    for (const int slot : kStackingOrder) {
        if (Fighter* fighter = fighterAt(slot)) camp.add(fighter->shared_from_this());
    }
}

void Win_Fight_Ctrl::playIntro() {
    // A missing leader is handed to the intro as an empty entry instead of being read through a
    // null pointer.
    const auto entryAt = [this](int slot) {
        return fighterAt(slot) ? fighterAt(slot)->entry() : CampEntry{{}};
    };
    playFightSoundById(rt, "fightround");
    // The break and auto buttons come only when the intro has ended, just before the first action
    // is scheduled.
    playAndRemove(add(FightViews::intro(rt, entryAt(kOwnLeader), entryAt(kFoeLeader))), [this] {
        addBreak();
        if (offersAuto(rt)) updateAuto();
        delayCall(*this, kPauseBeforeStart, [this] { updateFightBegin(); });
    });
}

void Win_Fight_Ctrl::addBreak() {
    FuncGame::addPictureButton(*this, {10, 530}, "btn.btnbreak", [this] { showResult(); });
}

void Win_Fight_Ctrl::updateAuto() {
    // The click handler keeps the state it was built with, so the button has to be built again
    // after each click. With the flag at 1, a click stores 0 and the rebuilt button shows
    // "btn.btnauto". The flag lives in the root, where the result window reads it to decide on a
    // repeat.
    const bool isOn = rt.currentAttackAutoId == 1;
    FuncGame::addPictureButton(auto_MC.rebuild(), {810, 530}, isOn ? "btn.btnautoing" : "btn.btnauto",
                               [this, isOn] {
                                   rt.currentAttackAutoId = isOn ? 0 : 1;
                                   updateAuto();
                               });
}

Fighter* Win_Fight_Ctrl::fighterAt(int slot) const {
    const auto found = currentFightCampChar.find(slot);
    return found == currentFightCampChar.end() ? nullptr : found->second.get();
}

FightAction Win_Fight_Ctrl::currentAction() const {
    return FightAction{rounds[currentFightLoopTs][currentFightLoop]};
}

// With rounds of 2 and 3 actions, the step from round 0, action 1 makes the action index 2, which
// is past the end, so the position becomes round 1, action 0. An empty round is left after one
// call too. The round index must still be in range here.
void Win_Fight_Ctrl::advance() {
    if (++currentFightLoop < rounds[currentFightLoopTs].size()) return;
    currentFightLoop = 0;
    ++currentFightLoopTs;
}

void Win_Fight_Ctrl::updateFightBegin() {
    while (currentFightLoopTs < rounds.size()) {
        const FightAction action = currentAction();
        // This has to come before play: updateFightPkJoin looks at the action after its own, and
        // the return below would otherwise leave the position on the same action for good.
        advance();
        if (action && play(action)) return;
    }
    finish();
}

// An entry or a speech needs only its actor on the stage, an attack or a skill also the fighter of
// its first hit. Whatever fits no branch returns false, so the loop goes straight to the next
// action, and the warning is logged once per window.
bool Win_Fight_Ctrl::play(const FightAction& action) {
    Fighter* actor = fighterAt(action.actorSlot());
    Fighter* target = fighterAt(action.firstHit().slot);
    if (actor && action.code() == FightAction::Entry) return updateFightPkJoin(*actor);

    if (actor && target && action.code() == FightAction::Attack) {
        updateFightNormal(*actor, *target, action.firstHit());
    } else if (actor && target && action.code() == FightAction::Skill) {
        updateFightSkill(*actor, *target, action);
    } else if (actor && action.code() == FightAction::Speech) {
        updateFightSpeak(*actor, action.speech());
    } else {
        if (!std::exchange(hasSkipped, true))
            Log::warning("skipping fight actions of an unknown kind or slot");
        return false;
    }
    return true;
}

// With entries A and B followed by an attack, A sees another entry next and returns false, so B
// starts at once. B sees the attack and returns true, and the end of its movement resumes the
// loop. An entry with no action after it does not hold the loop either.
bool Win_Fight_Ctrl::updateFightPkJoin(Fighter& actor) {
    // A row of entries slides in together, and the action after it waits for the last.
    const bool holdsLoop = currentAction() && currentAction().code() != FightAction::Entry;
    actor.enter(hasFog(rt.currentFightType) && isFoe(actor.slot()), [this, holdsLoop] {
        if (holdsLoop) updateFightBegin();
    });
    return holdsLoop;
}

// The steps are written from last to first. The actor approaches, strikes, and then the effect and
// its sound start together; the hit lands when the effect is over, and only then does the next
// action begin.
void Win_Fight_Ctrl::updateFightNormal(Fighter& actor, Fighter& target, const Hit& hit) {
    const auto showHit = [this, &target, hit] {
        target.showEffect("fight.skill_" + std::to_string(201001 + pickVariant(kHitEffects)), [this, hit] {
            land(hit);
            updateFightBegin();
        });
        playFightSoundById(rt, "skill" + std::to_string(1000 + pickVariant(kHitSounds)));
    };
    actor.approach(target, [&actor, showHit] { actor.strike("attack2", showHit); });
}

void Win_Fight_Ctrl::updateFightSkill(Fighter& actor, Fighter& target, const FightAction& action) {
    // The action is copied into the callbacks because the caller's own is a local variable that is
    // gone when they run. The fighters can be held by reference, since the map keeps them.
    const auto cast = [this, &actor, &target, action] {
        actor.strike("attack1", [this, &target, action] { updateFightSkillSkill(target, action); });
    };
    actor.approach(target, [this, &actor, action, cast] {
        playAndRemove(add(FightViews::skillBanner(rt, actor.entry(), action.skillFamily())), cast);
    });
}

// One effect serves the whole side of the first target, placed at the home of that side's leader,
// and all hits land together when it ends. Both leader slots must have a place, because the lookup
// is not tested.
void Win_Fight_Ctrl::updateFightSkillSkill(Fighter& target, const FightAction& action) {
    const int leader = isFoe(target.slot()) ? kFoeLeader : kOwnLeader;
    const std::string skill = std::string("10100") + action.skillFamily();
    target.showEffect("fight.skill_" + skill, *getCharZoneById(leader), [this, action] {
        for (const Value& hit : action.hits())
            land(Hit::parse(hit));
        updateFightBegin();
    });
    playFightSoundById(rt, "skill" + skill + "_" + std::to_string(leader));
}

void Win_Fight_Ctrl::updateFightSpeak(const Fighter& speaker, const Value& text) {
    MC& panel = add(FightViews::speechPanel(rt, speaker.entry(), text));
    // A speech has no end of its own: the playback stands still until the panel is clicked.
    Func::click(panel, [this, &panel] {
        Func::rm(&panel);
        updateFightBegin();
    });
}

void Win_Fight_Ctrl::land(const Hit& hit) {
    Fighter* target = fighterAt(hit.slot);
    // takeHit must stay ahead of the other tests. It has to run for hits on both sides, while
    // drops are collected only from foes and only in a campaign fight, where the counters exist.
    if (target && target->takeHit(hit) && isFoe(hit.slot) && drop_MC) drop_MC->collectFrom(*target);
}

void Win_Fight_Ctrl::finish() {
    if (!isStory()) return delayCall(*this, kPauseBeforeResult, [this] { showResult(); });
    rm();
    continueStory(rt);
}

void Win_Fight_Ctrl::showResult() {
    // Without an outcome there is nothing for the result window to show, so the player gets a
    // message and goes back to the caller that open has hidden.
    if (!rt.oPoint) {
        Log::warning("the fight's reply lacks its outcome");
        FuncConfirm::stateTweenMc(rt, "未能获取战斗结果！");
        return returnToCaller();
    }
    rm();
    rt.updateWinResult(ct);
    rt.win_Result_Ctrl.update();
}
