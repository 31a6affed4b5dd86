/*
 * Shows what a battle mode pays out, either as a list of packs with the cards of the selected one,
 * or as a table of rank rewards. show() records the wanted preview in the root, draws the window
 * from the cached reply and requests that reply only if the cache is empty. update() picks the
 * drawing by the recorded preview. World boss and arena share the pack code and differ only in
 * their PackLayout.
 */
#include "screens/battle/Win_Drop_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/net/Request.h"
#include "toolkit/Func.h"
#include "toolkit/Grid.h"
#include "toolkit/LiveRows.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

// Holds what differs between the two kinds of pack window: the board, the height of the text, the
// function that draws a card and the place of the first one.
struct Win_Drop_Ctrl::PackLayout {
    const char* board;
    double textY;
    View (*cardView)(const RootBase&, CardKind, const CardFace&);
    Point firstCard;
};

namespace {

// Pairs the request's action with the session field that is checked before it is sent.
struct Source {
    const char* action;
    Value SessionState::*cache;
};
/// By `Preview`.
constexpr Source kSources[] = {{"twboss", &SessionState::oTwboss},
                               {"tfight", &SessionState::oTwchallenge},
                               {"trank", &SessionState::oTwrank}};

constexpr Grid kCardGrid{4, {140, 135}}, kRankGrid{3, {260, 210}};
constexpr double kPackTop = 25, kPackPitch = 128, kRankTop = 80;

/// How many of `count` cells, laid out on `grid` from `top` down, start on the screen: what lies below it
/// never shows, however long a list the server sends.
int shownOnScreen(int count, double top, const Grid& grid) {
    const int rows = Func::slotsWithin(grid.rowsFor(count), top, grid.pitch.y, top, kLayout.height).end;
    // Whole rows are counted, then cut back to the real number of cells. If two rows of four
    // columns start on the screen, 10 cells are cut to 8, while 6 stay 6.
    return std::min(count, rows * grid.columns);
}

}  // namespace

void Win_Drop_Ctrl::show(Main& rt, Preview preview) {
    // Preview starts at 1 and the table at 0, so the order of the enum and that of kSources must
    // change together.
    const Source& source = kSources[preview - 1];
    // Set before update(), which chooses what to draw by this field.
    rt.currentDropType = preview;
    rt.updateWinDrop();
    rt.win_Drop_Ctrl.update();
    // The window is already drawn at this point, so an empty cache delays only its contents. Later
    // calls find the cache filled and send nothing.
    if (!(rt.*source.cache)) FuncSetData::getData(rt, {.action = source.action});
}

void Win_Drop_Ctrl::addFrame() {
    addStretched(FuncGame::getResourceById(rt, "bg.backboard01"), {9, 9, 942, 540});
}

void Win_Drop_Ctrl::update() {
    static constexpr PackLayout kBossPacks{"bg.boarddropbg1", 40, FuncGame::getCardInfoSmall, {340, 120}};
    static constexpr PackLayout kArenaPacks{"bg.boarddropbg2", 90, FuncGame::getCardSmall, {470, 200}};
    MC& view = info_MC.rebuild();
    // A value other than these three leaves the view empty.
    switch (rt.currentDropType) {
        case WorldBoss: return addPacks(view, RewardPack::listOf(rt.oTwboss), kBossPacks);
        case Arena: return addPacks(view, RewardPack::listOf(rt.oTwchallenge), kArenaPacks);
        case Ladder: return addInfoRanking(view);
    }
}

void Win_Drop_Ctrl::addPacks(MC& view, const Value& packs, const PackLayout& layout) {
    // Positions count from 1 and the list from 0. While the list has no such pack, as before the
    // reply, no details are drawn.
    if (const RewardPack selected{packs[currentDropId - 1]}) addPackDetails(view, selected, layout);
    // Only rows that fall within the screen's height are built, however many packs there are.
    const auto [first, end] = Func::slotsWithin(packs.size(), kPackTop, kPackPitch, 0, kLayout.height);
    for (int index = first; index < end; ++index) {
        const RewardPack pack{packs[index]};
        const RowState state = index + 1 == currentDropId ? RowState::Selected : RowState::Normal;
        MC& row = view.add(FuncGame::getBossDrop(rt, state, pack.itemId(), pack.name(), pack.hint()),
                           {30, kPackTop + kPackPitch * index});
        // The selected row gets no tap handler, as choosing it again would change nothing.
        if (state == RowState::Selected) continue;
        Func::click(row, [this, index] {
            currentDropId = index + 1;
            // Redraws the whole view, since both the marked row and the details on the right
            // depend on the selection.
            update();
        });
    }
}

void Win_Drop_Ctrl::addPackDetails(MC& view, const RewardPack& pack, const PackLayout& layout) {
    addPicture(view, layout.board, {300, 28});
    addMarkedText(view, Align::Center, {300, layout.textY, 630, 100},
                  pack.name().text() + "：{" + pack.description().text() + "}", 20)
        .setLeading(5);
    // The limit is worked out from the layout's own first card, because the arena's cards start at
    // 200 and the boss's at 120, which leaves them different room.
    for (int index = 0; index < shownOnScreen(pack.cardCount(), layout.firstCard.y, kCardGrid); ++index) {
        const CardRecord card = pack.card(index);
        // An empty card leaves a gap: the place comes from the index, so the cards after it don't
        // move up.
        if (!card) continue;
        MC& tile = view.add(layout.cardView(rt, CardKind::Equipment, card.plainFace()),
                            layout.firstCard + kCardGrid.place(index));
        // The card is captured by value, as the loop's own copy is gone by the time of the tap.
        Func::click(tile, [this, card] { Open::cardDetail(rt, *this, CardKind::Equipment, card.value()); });
    }
}

void Win_Drop_Ctrl::addInfoRanking(MC& view) {
    addPicture(view, "bg.boarddropbg5", {28, 28});
    // Until the reply is there the board stands alone, without the texts or the table.
    if (!rt.oTwrank) return;
    addText(view, Align::Center, {0, 40, kLayout.width, 32},
            "每日首次登录时，内务府为各位小主发放前一天的功名奖励，详情如下：", 20, 0x00F0FF);
    addText(view, Align::Center, {0, 495, kLayout.width, 32},
            "奖励以邮件形式发放，奖励按照每日首次登录时的名次为准。", 20);
    const Value rows = RankReward::listOf(rt.oTwrank);
    for (int index = 0; index < shownOnScreen(rows.size(), kRankTop, kRankGrid); ++index) {
        const RankReward row{rows[index]};
        // The grid counts from its own origin, so the table's corner at (120, 80) is added to each
        // place.
        MC& block = view.addGroup(Point{120, kRankTop} + kRankGrid.place(index));
        addPicture(block, "bg.rankreward", {-15, 5});
        addText(block, Align::Center, {0, 25, 200, 32}, row.ranks(), 20, 0x880000);
        addText(block, Align::Left, {80, 132, 130, 110}, row.reward(), 22);
    }
}
