/*
 * Holds the drawing and the requests that card and market windows share. The functions keep no
 * state between calls: they add views to the container they are given, or act through `Main`.
 * Decomposing takes two steps, the question being handed the request as its callback.
 */
#include "screens/cards/CardWindowParts.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/CardLists.h"
#include "core/records/Player.h"
#include "core/records/Presence.h"
#include "platform/io/Format.h"
#include "screens/common/Backboard.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace CardWindowParts {
namespace {

void addStatBox(MC& box, const CardRecord& card) {
    addPicture(box, "bg.cardbgd");
    addText(box, Align::Center, {0, 14, 60, 30}, "成长", 20, kLabel);
    // Without a growth the label above stands alone over an empty place.
    if (isSetByValue(card.growth()))
        addText(box, Align::Center, {0, 42, 60, 30}, growthText(card), 20, kLabel);
    for (int index = 0; index < std::ssize(kStats); ++index) {
        // The stats run down one column before the next begins: index 0 stands at (68, 4), and
        // index `kStatsPerColumn` opens the second column at (184, 4).
        const double x = 68 + 116 * (index / kStatsPerColumn), y = 4 + 25 * (index % kStatsPerColumn);
        addText(box, Align::Left, {x, y, 44, 28}, kStats[index].shortLabel, 18);
        addText(box, Align::Left, {x + 40, y, 80, 28}, card.stat(kStats[index]), 18, kGreen);
    }
}

}  // namespace

void addPickerBoard(Container& window, CardKind kind) {
    // Kinds count from 0 but the title pictures from 1, so index 0 takes
    // `title.titleselectcard01`.
    addTitledBoard(window, "title.titleselectcard0" + std::to_string(indexOfKind(kind) + 1),
                   "bg.winboardcloud");
}

void addMarketBoard(Container& window, const Main& rt, std::string_view innerBoard, Point place) {
    addBackboard(window, rt);
    window.add(FuncGame::getResourceById(rt, innerBoard), place);
}

void addMoneyCounters(Container& view, const Main& rt) {
    const Player player{rt.oCub};
    view.add(FuncGame::getGoldm(player.gold()), {24, 20});
    view.add(FuncGame::getSilverm(player.silver()), {160, 20});
}

void addCardSummary(Container& view, const Main& rt, CardKind kind, const CardRecord& card,
                    Func::Action tap) {
    // Only the big card takes the tap; the experience and the stat box are its siblings.
    Func::click(view.add(FuncGame::getCardInfoBig(rt, kind, card.plainFace(), ChangeHint::Shown), {80, 67}),
                std::move(tap));
    view.add(FuncGame::getCardInfoExp(card.experience()), {101, 393});
    addStatBox(view.add(makeView(), {60, 428}), card);
}

void decompose(Main& rt, const CardRecord& card) {
    FuncSetData::sendAction(rt, Query::key("l12").add("a", card.id()), 0, "动作卡牌分解");
}

void confirmDecomposing(Main& rt, const CardRecord& card) {
    // The card is captured by copy because the caller's reference may be gone by the time the
    // player answers.
    FuncConfirm::addConfirmMC(rt, "确 认", "您确认分解" + card.name() + "卡牌吗？",
                              [&rt, card] { decompose(rt, card); });
}

std::string growthText(const CardRecord& card) {
    // The test guards the conversion: a growth of 12 gives "12.0", while text or an absent value
    // gives an empty string.
    return card.growth().isNumeric() ? Format::fixed(card.growth().toNumber(), 1) : "";
}

}  // namespace CardWindowParts
