/*
 * Opens each kind of confirmation dialog and checks its text, the place of its buttons and the
 * action that a tap runs. The actions only append their name to a shared string, so the string
 * shows which of them ran, in what order and how often. An open dialog is held in rt.confirm_Ctrl,
 * which must be empty again after a button has closed it.
 */
#include "stage/ViewFixture.h"
#include "toolkit/Dialogs.h"
#include "toolkit/assets/FuncRes.h"

using namespace FuncConfirm;

namespace {

class DialogsTest : public ViewFixture {
protected:
    Func::Action note(const char* action) {
        return [this, action] { done += action; };
    }

    // The braces in the description mark words for colouring where the dialog reads them as
    // markup.
    Offered pill() const { return {FuncGame::getItemSmall(rt, {.id = 20001}), "培养丹", "可{培养}"}; }
    std::string done;
};

TEST_F(DialogsTest, EachButtonRunsItsOwnActionAndCloses) {
    const Func::Action confirm = [&] { addConfirmMC(rt, "提示", "好吗", note("one")); };
    const Func::Action exchange = [&] {
        addConfirmSupplierMC(rt, "提示", pill(), Currency::Coins, 5, note("one"), note("many"));
    };
    const Func::Action use = [&] { addConfirmBagMC(rt, BagMode::Use, "提示", pill(), {}, note("one")); };
    const Func::Action sell = [&] {
        addConfirmBagMC(rt, BagMode::Sell, "提示", pill(), 80, note("one"), note("many"));
    };
    const Func::Action buy = [&] { addConfirmShopMC(rt, "提示", pill(), 30, note("one")); };
    const struct {
        Func::Action open;
        const char *question, *button, *action;
    } cases[] = {
        {confirm, "好吗", "返回", ""},
        {confirm, "好吗", "确认", "one"},
        {exchange, "确认花费 5 个绿头牌兑换 培养丹x1 ?", "兑换", "one"},
        {exchange, "可培养", "兑换十个", "many"},
        {use, "确认使用培养丹吗?", "使用", "one"},
        {sell, "确认80银币出售培养丹x1吗?", "出售", "one"},
        {sell, "可{培养}", "全部出售", "many"},
        {buy, "确认花费30金币购买培养丹x1?", "购买", "one"},
    };
    for (const auto& [open, question, button, action] : cases) {
        SCOPED_TRACE(button);
        done.clear();
        open();
        EXPECT_TRUE(shows(question));
        tap(button);
        EXPECT_EQ(done, action);
        EXPECT_FALSE(rt.confirm_Ctrl);
    }
}

TEST_F(DialogsTest, TheButtonsStandInTheirListedOrder) {
    const struct {
        Func::Action open;
        std::vector<const char*> buttons;
    } cases[] = {
        {[&] { addConfirmMC(rt, "提示", "好吗", note("one")); }, {"返回", "确认"}},
        {[&] { addConfirmSupplierMC(rt, "提示", pill(), Currency::Coins, 5, note("one"), note("many")); },
         {"返回", "兑换十个", "兑换"}},
        {[&] { addConfirmBagMC(rt, BagMode::Use, "提示", pill(), {}, note("one")); }, {"返回", "使用"}},
        {[&] { addConfirmBagMC(rt, BagMode::Sell, "提示", pill(), 80, note("one"), note("many")); },
         {"返回", "全部出售", "出售"}},
    };
    for (const auto& [open, buttons] : cases) {
        open();
        for (std::size_t right = 1; right < buttons.size(); ++right) {
            // Compares each button with its left neighbour, so the list must be written from left
            // to right.
            EXPECT_LT(placeOf(buttons[right - 1]).x, placeOf(buttons[right]).x) << buttons[right];
        }
    }
}

TEST_F(DialogsTest, ADialogOpenedByAnActionStays) {
    // The first dialog closes as part of the same tap that opens the second. Closing must not take
    // the new one with it, or the second confirmation would find no button.
    addConfirmMC(rt, "提示", "第一问", [&] { addConfirmMC(rt, "提示", "{第二问}", note("second")); });
    tap("确认");
    EXPECT_EQ(colourOf("第二问"), 0xFFFF00u);
    tap("确认");
    EXPECT_EQ(done, "second");
    EXPECT_FALSE(rt.confirm_Ctrl);
}

TEST_F(DialogsTest, TheUpgradeNoticeStaysAndBlocksWhatIsBelow) {
    // A clickable area as large as the layout lies underneath. The tap in the corner would note
    // "below" if the notice let it through.
    Func::click(rt.add(FuncRes::getBlank(kLayout)), note("below"));
    addVersionMC(rt, "提示", "请更新", note("go"));
    tapAt({5, 5});
    tap("确认");
    tap("确认");
    // Two taps on the same button give two entries, so the notice did not close after the first.
    EXPECT_EQ(done, "gogo");
    EXPECT_FALSE(shows("返回"));
}

}  // namespace
