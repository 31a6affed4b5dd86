/*
 * Declares the daily task window, whose update() redraws the tab bar, the cards and the money
 * bars.
 */
#pragma once

#include "core/window/Win_Ctrl.h"
#include "screens/shop/PayNavBar.h"

class DailyTask;
class DailyTasks;
class LiveRows;
class Value;

/// The day's main-line and side tasks, as one row of cards.
class Win_Daily_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    // Tells addCard whether to show the task's progress, which side cards have, and which claim
    // request to send.
    enum class Line { Main, Side };

    void addFrame() override;
    void updateTasks();
    LiveRows& addCards(MC& row, const Value& tasks, Line line);
    void addCard(MC& card, const DailyTask& task, Line line);
    void addRefresh(MC& group, const DailyTasks& daily);

    void goTo(const DailyTask& task);
    void confirmRefresh();

    PayNavBar nav{rt, *this};
    Layer cards{*this}, money{*this};
};
