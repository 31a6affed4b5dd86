/*
 * Lays the main-line tasks and the side tasks side by side in one row that is dragged
 * horizontally, both read from rt.oDaily. A card's state decides what a tap does: an open task
 * closes the window and leads to where it is done, a finished one sends a claim. Side tasks can
 * also be refreshed for gold after a confirmation. The cards and the money bars sit in layers of
 * their own and are rebuilt by update().
 */
#include "screens/shop/Win_Daily_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/DailyTasks.h"
#include "screens/common/Backboard.h"
#include "screens/common/PlayerCounters.h"
#include "screens/shop/TaskShortcuts.h"
#include "toolkit/Dialogs.h"
#include "toolkit/LiveRows.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using namespace Pieces;

namespace {

constexpr double kCardPitch = 200, kLineGap = 40, kCaptionTop = 372;
/// The board shows one main-line card and three side cards.
constexpr int kSideCardsInView = 3;
// Comes to 200 * 4 + 40 = 840 wide: four cards and the gap between the two lines.
constexpr Size kView{kCardPitch * (1 + kSideCardsInView) + kLineGap, 430};
constexpr Colour kInk = 0x000000, kCaption = 0xFFF000;

}  // namespace

void Win_Daily_Ctrl::addFrame() {
    addBackboard(*this, rt);
    add(FuncGame::getBackFlowerBig(rt, FlowerLayout::DailyTasks));
    addPicture(*this, "title.titledaily", {560, 34});
}

void Win_Daily_Ctrl::update() {
    nav.update();
    updateTasks();
    addMoneyBars(money.rebuild({95, 42}), rt);
}

void Win_Daily_Ctrl::updateTasks() {
    MC& row = addClip(cards.rebuild(), "bg.winboarddailyMC", {65, 100}).addGroup();
    const DailyTasks daily{rt.oDaily};
    // Without a record the clip stays empty, and there is nothing to drag.
    if (!daily) return;
    const auto cardsKept = [](const Value& tasks) { return std::min(tasks.size(), LiveRows::kMostRows); };
    // An empty main line still takes the room of one card. With two main and five side tasks the
    // side line starts at 200 * 2 + 40 = 440 and the row is 440 + 200 * 5 = 1440 wide.
    const double sideStart = kCardPitch * std::max(cardsKept(daily.mainTasks()), 1) + kLineGap;
    const double width = sideStart + kCardPitch * std::max(cardsKept(daily.sideTasks()), kSideCardsInView);
    row.add(FuncRes::getBlank({0, 0, width, kView.height}));

    LiveRows& mainCards = addCards(row, daily.mainTasks(), Line::Main);
    if (daily.mainTasks().size() > 0)
        addText(row, Align::Center, {0, kCaptionTop, sideStart - kLineGap - 10, 36}, "主线任务", 22,
                kCaption);

    // Side cards and the side caption are separate children of the row, so both have to be shifted
    // by sideStart to stay lined up.
    LiveRows& sideCards = addCards(row, daily.sideTasks(), Line::Side);
    sideCards.setX(sideStart);
    MC& side = row.addGroup({sideStart, 0});
    if (daily.sideTasks().size() > 0) {
        addRefresh(side, daily);
    } else {
        addPicture(side, "bg.backshade03");
    }
    // A row 1440 wide can move to 840 - 1440 = -600, which brings its right end to the view's
    // edge. With at most one main and three side tasks the width is 840 and the limit 0. Both sets
    // of cards are handed over because they move with the same row.
    Func::dragShowingRows(row,
                          {.step = kCardPitch, .min = kView.width - width, .axis = Func::Axis::Horizontal},
                          kView.width, {&mainCards, &sideCards});
}

LiveRows& Win_Daily_Ctrl::addCards(MC& row, const Value& tasks, Line line) {
    // The callback holds its own copy of tasks, so it doesn't depend on the caller's argument,
    // which is a temporary.
    return row.add(std::make_shared<LiveRows>(
        tasks.size(), kCardPitch, Func::Axis::Horizontal,
        [this, tasks, line](MC& card, int index) { addCard(card, DailyTask{tasks[index]}, line); }));
}

void Win_Daily_Ctrl::addCard(MC& card, const DailyTask& task, Line line) {
    using State = DailyTask::State;
    const State state = task.state();
    // The state's number is part of the picture's name, so renumbering the states would change
    // which background a card gets.
    if (state != State::Unknown) addPicture(card, "bg.dailybg0" + std::to_string(static_cast<int>(state)));
    card.add(FuncText::getTextFieldC({12, 104, 166, 62}, task.title(), kInk, 20)).setLeading(5);
    if (line == Line::Side) addText(card, Align::Center, {12, 164, 166, 28}, task.progress(), 18, kInk);
    addText(card, Align::Left, {78, 215, 104, 28}, task.gold(), 18, kGold);
    addText(card, Align::Left, {78, 249, 104, 28}, task.silver(), 18);

    if (state == State::Open) Func::click(card, [this, task] { goTo(task); });
    if (state != State::Done) return;
    // The request is put together while the card is built: i9 claims a main-line task and i6 a
    // side task, with the task's id as a. The handler keeps that copy and no longer needs the
    // task.
    Func::click(card, [this, claim = Query::key(line == Line::Main ? "i9" : "i6").add("a", task.id())] {
        FuncSetData::sendAction(rt, claim, 0);
    });
}

void Win_Daily_Ctrl::addRefresh(MC& group, const DailyTasks& daily) {
    constexpr Point kButton{466, 362};
    const std::string caption = "支线任务：{" + daily.sideCounter().text() + " (手动刷新需花费" +
                                daily.refreshPrice().text() + "金币)}";
    addMarkedText(group, Align::Left, {4, kCaptionTop, 460, 36}, caption, 22, kCaption, kWhite);
    FuncGame::addPictureButton(group, kButton, "btn.btnrefresh01", [this] { confirmRefresh(); });
    if (!daily.canRefresh()) addPicture(group, "btn.btnblack01", kButton);
}

void Win_Daily_Ctrl::goTo(const DailyTask& task) {
    // The window closes before followTask runs, so the destination isn't opened underneath it.
    rm();
    followTask(rt, task.type());
}

void Win_Daily_Ctrl::confirmRefresh() {
    // The price is read from the record again at the tap. The answer's handler holds the Main
    // reference instead of this window, so it doesn't rely on the window still being there.
    FuncConfirm::addConfirmMC(
        rt, "确 认", "您确认要消耗" + DailyTasks{rt.oDaily}.refreshPrice().text() + "金币刷新支线任务吗？",
        [&root = rt] { FuncSetData::sendAction(root, Query::key("i7"), 0); });
}
