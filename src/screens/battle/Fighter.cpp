/*
 * Animates one fighter through entry, approach, strike, hits and death, and keeps its hit points.
 * Body, hit point bar and fog are separate layers, so each can be replaced without touching the
 * others; effects and damage numbers go to layers in the shared parent. Callers chain the steps
 * through `done`. A fighter that is still sliding in is settled by arrive() before it runs or
 * takes a hit, and `isDead` keeps a fallen one lying from then on.
 */
#include "screens/battle/Fighter.h"

#include "screens/battle/FuncFight.h"
#include "toolkit/assets/Sounds.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/FuncNum.h"
#include "toolkit/views/Pieces.h"

using namespace FuncFight;
using Pieces::addClip;
using Pieces::addPicture;

namespace {

constexpr int kRunFrames = 6, kEntryFrames = 2 * kRunFrames;
constexpr double kEntryDistance = 200, kReach = 150;
constexpr Point kBarOffset{-50, -145}, kDamageOffset{20, -50};

/// The way in which the slot's fighter faces: 1 is to the right.
double facingOf(int slot) {
    return isFoe(slot) ? -1 : 1;
}

}  // namespace

Fighter::Fighter(const RootBase& rt, CampEntry entry, Point home, MC& effects)
    : rt(rt),
      record(std::move(entry)),
      home(home),
      hitPoints(record.hitPoints().toNumber()),
      actionSkill(effects),
      actionBlood(effects) {
    // Fixes the layers' order, whichever is filled first.
    for (Layer* layer : {&charAction, &charHp, &charRound, &actionSkill, &actionBlood})
        layer->rebuild();
}

void Fighter::enter(bool inFog, Func::Action done) {
    arrive();
    wearsFog = inFog;
    showBody("run");
    // The own side faces right and starts 200 to the left of home; a foe starts 200 to the right.
    slide = FuncTween::twx(*this, -kEntryDistance * facingOf(slot()), 0, kEntryFrames);
    FuncTween::twfinish(slide, [this, done = std::move(done)] {
        arrive();
        if (done) done();
    });
}

/// Also cuts the slide short when the record moves on without waiting for it.
void Fighter::arrive() {
    // `slide` is set only during the entry, so once the fighter has arrived this does nothing.
    if (!slide) return;
    FuncTween::twc({slide});
    slide.reset();
    stand();
    // The dead lie without a bar or fog.
    if (isDead) return;
    showHitPoints();
    if (wearsFog) addClip(charRound.rebuild(), "fight.fightfogMC", home);
}

void Fighter::approach(const Fighter& target, Func::Action done) {
    arrive();
    showBody("run");
    // Stops 150 short of the target, on the side it comes from: from x 250 to a target at 700 the
    // way is 300, and in reverse -300.
    const Point way = target.home - home - Point{kReach * facingOf(slot()), 0};
    FuncTween::twx(*this, 0, way.x, kRunFrames);
    // Both tweens last equally long, so the end of one stands for both.
    FuncTween::twfinish(FuncTween::twy(*this, 0, way.y, kRunFrames), [this, done = std::move(done)] {
        showBody("stand");
        done();
    });
}

void Fighter::strike(const std::string& action, Func::Action done) {
    playThen(showBody(action), [this, done = std::move(done)] {
        // Undoes the offset that approach() left; the zero position is home.
        setPosition({});
        stand();
        done();
    });
}

void Fighter::showEffect(const std::string& name, Point place, Func::Action done) {
    MC& effect = addClip(actionSkill.rebuild(), name, place);
    // The effect is mirrored when it lands on the own side.
    if (isOwn(slot())) effect.setScale(-1, 1);
    playThen(effect, std::move(done));
}

bool Fighter::takeHit(const Hit& hit) {
    arrive();
    // Never below zero: 80 points less 100 leave 0.
    hitPoints = std::max(hitPoints - static_cast<double>(hit.damage), 0.0);
    showDamage(hit);
    if (hitPoints > 0) {
        showHitPoints();
        return false;
    }
    charHp.rebuild();
    // A further hit on the dead still shows its number but must not report a second death.
    if (isDead) return false;
    die();
    return true;
}

void Fighter::showDrop(const std::string& name, Point destination) {
    MC& drop = addClip(*this, name);
    // The drop is a child of this fighter, whose origin is the screen's, so it starts at home. The
    // flight takes as many frames as the clip has, so it lands just as the clip ends and is
    // removed.
    FuncTween::twx(drop, home.x, destination.x, drop.lastFrame());
    FuncTween::twy(drop, home.y, destination.y, drop.lastFrame());
    playAndRemove(drop);
}

void Fighter::stand() {
    if (!isDead) {
        showBody("stand");
        return;
    }
    MC& body = showBody("death");
    // Holds the last frame, so that the death is not played again.
    body.gotoAndStop(body.lastFrame());
}

void Fighter::die() {
    isDead = true;
    Func::stop(showBody("death"));
    FuncGame::playFightSoundById(rt, record.isMale() ? "nandeath" : "nvdeath");
    charRound.rebuild();
}

MC& Fighter::showBody(const std::string& action) {
    const View body = FuncGame::playFightActionById(rt, record.templateId(), action, FuncGame::Play::Loop);
    body->setScale(facingOf(slot()), 1);
    // Rebuilding the layer removes the former body, so references that earlier calls returned must
    // not be used any more.
    return charAction.rebuild().add(body, home);
}

void Fighter::showHitPoints() {
    const std::string pair = Value(hitPoints).text() + "/" + record.maxHitPoints().text();
    charHp.rebuild().add(FuncGame::getFightHp(rt, pair, record.name(), record.levelAndGrade()),
                         home + kBarOffset);
}

void Fighter::showDamage(const Hit& hit) {
    const View number = makeView();
    // The digits carry no sign; the minus is a picture of its own.
    number->add(FuncNum::getNumsL(FuncNum::kDamage, std::abs(hit.damage), {30, 30}));
    addPicture(*number, "icon.iconminus", {2, 30});
    if (hit.isCritical) addPicture(*number, "icon.iconcrit", {-38, 25});

    // A new number replaces one that is still playing.
    MC& clip = addClip(actionBlood.rebuild(), "fight.fight_blood", home + kDamageOffset);
    fillPart(clip, "mcin", number);
    playAndRemove(clip);
}
