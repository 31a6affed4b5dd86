#pragma once

#include "core/records/FightRecord.h"
#include "toolkit/Func.h"
#include "toolkit/FuncTween.h"
#include "toolkit/Layer.h"

class RootBase;

/// One figure of a playback, with its hit points. It stands at the screen's origin and draws at its slot's
/// point, so that its own position is its offset from home. It shows nothing until it enters.
class Fighter : public MC {
public:
    /// Its hit effects and damage numbers go into `effects`, which lies above all fighters and never moves.
    Fighter(const RootBase& rt, CampEntry record, Point home, MC& effects);

    const CampEntry& entry() const { return record; }
    int slot() const { return record.slot(); }

    /// Slides in from the side. Each `done` runs when the movement or the animation is over.
    void enter(bool inFog, Func::Action done);
    /// Runs up to `target` and stands there.
    void approach(const Fighter& target, Func::Action done);
    /// Plays an attack, then jumps back home.
    void strike(const std::string& action, Func::Action done);
    /// Plays an effect that is aimed at this fighter, at `place`.
    void showEffect(const std::string& name, Point place, Func::Action done);
    void showEffect(const std::string& name, Func::Action done) { showEffect(name, home, std::move(done)); }

    /// True for the hit that kills it; a fighter dies once.
    bool takeHit(const Hit& hit);
    /// Lets something that it has dropped fly to `destination`.
    void showDrop(const std::string& name, Point destination);

private:
    void arrive();
    void stand();
    void die();
    MC& showBody(const std::string& action);
    void showHitPoints();
    void showDamage(const Hit& hit);

    const RootBase& rt;
    const CampEntry record;
    const Point home;
    double hitPoints;
    bool isDead = false, wearsFog = false;
    /// While it is entering.
    FuncTween::Handle slide;

    Layer charAction{*this}, charHp{*this}, charRound{*this};
    Layer actionSkill, actionBlood;
};
