#pragma once

#include <map>

#include "core/records/FightRecord.h"
#include "core/window/Screen.h"

class DropCounters;
class Fighter;

/// Plays back the fight record `oFight`, one action at a time, and hands over to the result window or to the
/// story. Every step is started by a clip, movement or delay that belongs to this window, so closing it ends
/// the playback.
class Win_Fight_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;
    /// Starts the playback.
    void update() override;

private:
    bool isStory() const;
    void addFrame();
    void initCampData(MC& camp, MC& effects);
    void playIntro();
    void addBreak();
    void updateAuto();

    Fighter* fighterAt(int slot) const;
    /// Empty in a round without actions and after the last round.
    FightAction currentAction() const;
    void advance();

    /// Plays actions until one has to be waited for.
    void updateFightBegin();
    /// These return true when the action goes on with the playback itself, later.
    bool play(const FightAction& action);
    bool updateFightPkJoin(Fighter& actor);

    void updateFightNormal(Fighter& actor, Fighter& target, const Hit& hit);
    void updateFightSkill(Fighter& actor, Fighter& target, const FightAction& action);
    void updateFightSkillSkill(Fighter& target, const FightAction& action);
    void updateFightSpeak(const Fighter& speaker, const Value& text);
    void land(const Hit& hit);

    void finish();
    void showResult();

    /// By slot.
    std::map<int, Ref<Fighter>> currentFightCampChar;
    Ref<DropCounters> drop_MC;
    Layer auto_MC{*this};

    Value rounds;
    /// The round, and the action within it, that is played next.
    int currentFightLoopTs = 0, currentFightLoop = 0;
    bool hasSkipped = false;
};
