/*
 * Draws a row of tabs from `kTabs` and covers the one in `rt.currentPayNavType`. A tap calls
 * `cleanMC` and then the tab's own opener.
 */
#include "screens/shop/PayNavBar.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "screens/common/BottomTabs.h"

namespace {

void openGuidePage(Main& rt) {
    // Set before the board is drawn, so that its content and tabs can go by it.
    rt.currentPayNavType = PayTab::Guide;
    rt.updateWinBoard();
    rt.win_Board_Ctrl.update();
}

struct Tab {
    PayTab id;
    const char* caption;
    void (*open)(Main&);
};

constexpr Tab kTabs[] = {
    {PayTab::TopUp, "充值", Open::topUp},
    {PayTab::Greeting, "请安", Open::greeting},
    {PayTab::Guide, "秘籍", openGuidePage},
    {PayTab::Daily, "任务", Open::dailyTasks},
    {PayTab::Activities, "活动", Open::activityBoard},
};

}  // namespace

void PayNavBar::update() {
    MC& row = tabs.rebuild();
    for (const Tab& tab : kTabs) {
        // `PayTab` counts from 1, positions from 0.
        BottomTabs::add(row, static_cast<int>(tab.id) - 1, tab.caption, tab.id == rt.currentPayNavType,
                        [this, &tab] {
                            rt.cleanMC();
                            tab.open(rt);
                        });
    }
}
