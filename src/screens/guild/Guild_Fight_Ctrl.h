#pragma once

#include "screens/guild/Guild_Ctrl.h"

class GuildBoss;
class LiveRows;
class TextSc;

/// The boss campaign: the bosses on the left, and the selected one's detail or damage ranking on the right.
class Guild_Fight_Ctrl : public Guild_Ctrl {
public:
    using Guild_Ctrl::Guild_Ctrl;

    /// The values of `currentGuildFight`.
    enum Pane { Detail = 1, Ranking };

    void update() override;
    void updateOrder();

private:
    void addFrame() override;
    void updateBosses();
    void updatePane();
    void updateDetail();
    void addFigures(MC& view, const GuildBoss& boss);
    void addFightButton(MC& view, const GuildBoss& boss);
    void askForRanking();
    void fight(const GuildBoss& boss);
    void countDown();

    Layer bosses{*this}, pane{*this};
    /// The selected boss, from 0.
    int currentFbId = 0;
    Ref<TextSc> beginTime;
    Ref<LiveRows> bossRows;
};
