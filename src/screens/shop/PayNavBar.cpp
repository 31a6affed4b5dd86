#include "screens/shop/PayNavBar.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "toolkit/views/Buttons.h"

namespace {

void openGuidePage(Main& rt) {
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

Point placeOf(PayTab tab) {
    return {790.0 - 150 * (static_cast<int>(tab) - 1), 555};
}

}  // namespace

void PayNavBar::update() {
    MC& row = tabs.rebuild();
    for (const Tab& tab : kTabs) {
        FuncGame::addButtonSmall(row, placeOf(tab.id), ButtonStyle::Confirm, tab.caption, [this, &tab] {
            rt.cleanMC();
            tab.open(rt);
        });
    }
    FuncGame::coverButtonSmall(row, placeOf(rt.currentPayNavType));
}
