/*
 * Shows one card beside the page of its open tab and sends that page's actions to the server.
 * update() takes the card from rt.oBoostQA into shown, then finds the row of kTabs that matches
 * rt.currentCardType and rt.currentBoostType; the row supplies the draw method and the action key.
 * The page's actions come back through train, devour and raise, which share act().
 */
#include "screens/cards/Win_Improve_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "core/records/CardDetail.h"
#include "core/records/LevelGates.h"
#include "screens/cards/CardWindowParts.h"
#include "screens/cards/ImprovementPage.h"
#include "screens/common/BottomTabs.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using namespace CardWindowParts;

// A row of the tab table. A null gate means that the tab is open at any level, and the level tabs
// have no action key.
struct ImprovementTab {
    CardKind kind;
    int place;
    const char* caption;
    const char* fetchKey;
    // A pointer to member lets several rows share one drawing method and differ only in key:
    // drawDevouring runs with l2 for characters and with l10 for equipment and skills.
    void (ImprovementPage::*draw)();
    const char* actionKey = nullptr;
    LevelGate (LevelGates::*gate)() const = nullptr;

    int code() const { return improvementTabCode(kind, place); }
};

namespace {

using enum CardKind;
using Page = ImprovementPage;

constexpr ImprovementTab kTabs[] = {
    {Character, 0, "培养", "boostpa", &Page::drawTraining, "l1"},
    {Character, 1, "吞噬", "boostpb", &Page::drawDevouring, "l2"},
    {Character, 2, "进化", "boostpc", &Page::drawEvolving, "l3"},
    {Character, 3, "升星", "boostpe", &Page::drawStarring, "l5", &LevelGates::characterStars},
    {Character, 4, "修为", "boostpd", &Page::drawCultivating, "l4", &LevelGates::cultivating},
    {Equipment, 0, "等级", "boostqa", &Page::drawLevel},
    {Equipment, 1, "吞噬", "boostqe", &Page::drawDevouring, "l10"},
    {Equipment, 2, "进化", "boostqb", &Page::drawEvolving, "l7"},
    {Equipment, 3, "升星", "boostqc", &Page::drawStarring, "l8", &LevelGates::equipmentStars},
    {Skill, 0, "等级", "boostqa", &Page::drawLevel},
    {Skill, 1, "吞噬", "boostqe", &Page::drawDevouring, "l10"},
};

/// Lower than elsewhere, to leave room for a line between the boards and the tabs.
constexpr double kBoardHeight = 468;

}  // namespace

// Reads rt.currentBoostName, so the caller must have set it to the wanted tab's fetch key
// beforehand.
void Win_Improve_Ctrl::fetchOpenTab(Main& rt, const CardRecord& card) {
    FuncSetData::getData(
        rt,
        {.action = rt.currentBoostName, .query = Query().add("a", card.id()), .title = "卡牌强化各种类型"});
}

void Win_Improve_Ctrl::addFrame() {
    addTitle(*this, "title.titleimprove");
    addPicture(*this, "bg.winboardsmall", {20, 60}).setHeight(kBoardHeight);
    addPicture(*this, "bg.winboardmiddle", {410, 60}).setHeight(kBoardHeight);
    forgetFeedPicks();
}

void Win_Improve_Ctrl::update() {
    MC& view = content.rebuild();
    shown = Improvement{rt.oBoostQA};
    if (!shown) return;
    addCard(view);
    for (const ImprovementTab& tab : kTabs) {
        if (tab.kind != rt.currentCardType) continue;
        if (tab.code() == rt.currentBoostType) {
            ImprovementPage& page =
                view.add(std::make_shared<ImprovementPage>(rt, *this, shown, tab.actionKey));
            (page.*tab.draw)();
        }
        addTab(view, tab);
    }
}

void Win_Improve_Ctrl::addCard(MC& view) {
    addMoneyCounters(view, rt);
    addCardSummary(view, rt, rt.currentCardType, shown.card(), [this] {
        Open::cardDetail(rt, *this, rt.currentCardType, CardDetail::ofImprovement(shown.card()));
        forgetFeedPicks();
    });
    // The boards end at 60 + 468 = 528, so this line begins just below them.
    addText(view, Align::Center, {0, 529, kLayout.width, 30}, "卡牌等级等于或超过角色等级，将不再获得经验。",
            20);
}

void Win_Improve_Ctrl::addTab(MC& view, const ImprovementTab& tab) {
    const LevelGates gates{rt};
    // The null test must come first, since calling through a null member pointer is undefined.
    if (tab.gate && !(gates.*tab.gate)().isOpen()) return;
    // Holding the tab by reference is sound because the rows of kTabs have static storage and
    // outlive the window.
    BottomTabs::add(view, tab.place, tab.caption, tab.code() == rt.currentBoostType,
                    [this, &tab] { switchTo(tab); });
    if (tab.gate && (gates.*tab.gate)().isNew())
        addClip(view, "icon.iconnewMC", BottomTabs::place(tab.place) + Point{100, 2});
}

void Win_Improve_Ctrl::switchTo(const ImprovementTab& tab) {
    currentStoneType = 0;
    rt.currentBoostType = tab.code();
    // Has to precede fetchOpenTab, which picks its request by this name.
    rt.currentBoostName = tab.fetchKey;
    fetchOpenTab(rt, shown.card());
    forgetFeedPicks();
}

void Win_Improve_Ctrl::train(const char* key, bool tenTimes) {
    act(key, "c", tenTimes ? 1 : 0);
}

void Win_Improve_Ctrl::devour(const char* key, const Value& feedIds) {
    act(key, "b", feedIds);
}

void Win_Improve_Ctrl::raise(const char* key) {
    act(key, "c", currentStoneType);
}

// The pair "a" names the card and the extra pair carries the choice. train and raise both send
// "c", once for ten times and once for gold, so the meaning of a 1 there depends on the key.
void Win_Improve_Ctrl::act(const char* key, const char* extraName, const Value& extra) {
    FuncSetData::sendAction(rt, Query::key(key).add("a", shown.card().id()).add(extraName, extra), 1);
    forgetFeedPicks();
}

void Win_Improve_Ctrl::forgetFeedPicks() {
    rt.currentCardIds.clear();
}
