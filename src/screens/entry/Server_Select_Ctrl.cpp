/*
 * Lists the zones in a scrolling grid of two columns and lets the player change the current one. A
 * tap writes the zone's id to rt.currentServerId at once and moves the tick, so the pick already
 * sits in shared state before it is confirmed. Confirming stores the id and goes on to the
 * zone-join screen, whereas closing through rm puts back the id noted at construction.
 */
#include "screens/entry/Server_Select_Ctrl.h"

#include "core/Main.h"
#include "core/data/FuncConfig.h"
#include "screens/common/Backboard.h"
#include "screens/entry/ZoneIcon.h"
#include "toolkit/Grid.h"
#include "toolkit/LiveRows.h"
#include "toolkit/Toast.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Buttons.h"

namespace {

constexpr int kVisibleRows = 4;
constexpr Grid kGrid{2, {420, 105}};
constexpr double kBoardHeight = 420;

}  // namespace

Server_Select_Ctrl::Server_Select_Ctrl(Main& rt, Caller caller)
    : Win_Ctrl(rt, std::move(caller)), previousZoneId(rt.currentServerId) {}

void Server_Select_Ctrl::addFrame() {
    addBackboard(*this, rt);
}

void Server_Select_Ctrl::update() {
    MC& panel = info_MC.rebuild();
    MC& list = panel.add(FuncRes::getResMCById("bg.winboardNB3MC"), {60, 75}).addGroup();
    // The tick stands on the first cell when the current zone is not in the list or cannot be
    // selected.
    int checkId = 0;
    for (int index = 0; index < rt.oServer.size(); ++index) {
        if (const Zone zone{rt.oServer[index]}; zone.isSelectable() && zone.id() == rt.currentServerId)
            checkId = index;
    }
    const int rows = kGrid.rowsFor(rt.oServer.size());
    Func::addDraggedRows(list, Func::scrollRows(rows, kVisibleRows, kGrid.pitch.y), kBoardHeight, rows,
                         kGrid.pitch.y, [this](MC& row, int rowIndex) { addRow(row, rowIndex); });
    // Added after the rows so that it lies above the cells, and before markCell, which moves it.
    checkTrue = list.add(FuncRes::getResByName("btn.checkright"));
    markCell(checkId);
    FuncGame::addButtonSmall(panel, {790, 555}, ButtonStyle::Confirm, "确认", [this] { confirm(); });
}

void Server_Select_Ctrl::addRow(MC& row, int rowIndex) {
    // The last row may be short: with seven zones, row 3 starts at 6 and ends at min(8, 7), so it
    // gets one cell.
    const int first = rowIndex * kGrid.columns, end = std::min(first + kGrid.columns, rt.oServer.size());
    for (int index = first; index < end; ++index)
        addCell(row.addGroup(kGrid.place(index - first)), Zone{rt.oServer[index]}, index);
}

void Server_Select_Ctrl::addCell(MC& cell, const Zone& zone, int index) {
    // A tap beside the row's last zone picks its first.
    if (index % kGrid.columns == 0) cell.add(FuncRes::getBlank({0, 0, 900, 104}));
    cell.add(FuncRes::getResByName(zone.state() <= Zone::kHot ? "bg.barselectrun" : "bg.barselectstop"),
             {10, 7});
    cell.add(zoneStateIcon(zone.state()), {28, 20});
    cell.add(FuncText::getTextField({106, 33, 240, 40}, zone.name(), kWhite, 28));
    // A zone that cannot be selected is still drawn, but takes no tap.
    if (!zone.isSelectable()) return;
    Func::click(cell, [this, id = zone.id(), index] {
        rt.currentServerId = id;
        markCell(index);
    });
}

void Server_Select_Ctrl::markCell(int index) {
    // The tick belongs to the whole list, so it is placed by full index and not by column within a
    // row. Index 3 gives (420, 105) plus (346, 28), which is (766, 133).
    checkTrue->setPosition(kGrid.place(index) + Point{346, 28});
}

void Server_Select_Ctrl::confirm() {
    // An id without a record stops here, with nothing stored and the list still open.
    if (!rt.oServerDic[rt.currentServerId]) return FuncConfirm::stateTweenMc(rt, "请选择服务器！");
    FuncConfig::setServerConfig(rt.currentServerId);
    rt.cleanWins();
    rt.updateServerJoin();
}

void Server_Select_Ctrl::rm() {
    // The zone-join screen still shows the previous zone, and holds its address.
    rt.currentServerId = previousZoneId;
    Win_Ctrl::rm();
}
