/*
 * Shows the arena's points ranking on the left, and on the right the day's attempts, the win
 * streak and the start button. update() rebuilds it all in one layer from rt.oChallenge; the
 * ranking and the button are drawn without that record, while addInfo() needs it. Each line of
 * information appears only if the server has set its value. The streak's reward table is built
 * hidden, and an icon shows or hides it.
 */
#include "screens/battle/Win_Challenge_Ctrl.h"

#include "core/Main.h"
#include "core/records/Player.h"
#include "core/records/Presence.h"
#include "screens/battle/ModeViews.h"
#include "screens/battle/ScoreBoard.h"
#include "screens/battle/Win_Drop_Ctrl.h"
#include "screens/common/Battles.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using ModeViews::kActionPlace;

namespace {

// Heading and cells must keep the same order: rank, name, guild, level, points. The guild's column
// is what sets this table apart from the world boss's.
constexpr ScoreBoard kRanking{
    "　排名　　小主名字　　　宗府名称　　等级　　积分", 20, [](const Contestant& row) {
        return std::vector{row.rank(), row.name(), row.guildName(), row.level(), row.score()};
    }};

// A column pairs its heading with the getter that fills it, so a new one needs just another entry
// in the table below; the widths follow from the number of entries.
struct StreakColumn {
    const char* heading;
    Value (StreakReward::*value)() const;
};
constexpr StreakColumn kStreakColumns[] = {{"连胜次数", &StreakReward::wins},
                                           {"奖励金币", &StreakReward::gold},
                                           {"奖励银币", &StreakReward::silver}};

/// It grows upwards with its rows.
MC& addStreakTable(MC& view, const Value& rewards) {
    constexpr Colour kHeading = 0xFFA030;
    constexpr double kBottom = 470, kWidth = 460, kMargin = 30, kLinePitch = 29;
    // One line for the heading and one for each reward, plus the margins: five rewards give 60 +
    // 29 * 6 = 234.
    const double height = 2 * kMargin + kLinePitch * (rewards.size() + 1);
    // The bottom edge stays at 470, so a height of 234 puts the top at 236. From 14 rewards on the
    // table is taller than 470; its top then stops at 0 and it grows downwards.
    MC& table = view.addGroup({475, std::max(kBottom - height, 0.0)});
    table.addStretched(FuncRes::getResByName("bg.winconfirmbgd"), {0, 0, kWidth, height});
    // The inner width of 400 is shared by the three columns, about 133 each.
    Rect box{kMargin, kMargin, (kWidth - 2 * kMargin) / std::size(kStreakColumns), height};
    for (const StreakColumn& column : kStreakColumns) {
        std::string lines = column.heading;
        // Each column is a single text with a line per reward, so the rows line up across the
        // columns only because size and leading are the same for all of them. The braces set the
        // amounts apart from the heading.
        for (const Value& reward : rewards)
            lines += "\n{" + (StreakReward{reward}.*column.value)().text() + "}";
        addMarkedText(table, Align::Center, box, lines, 20, kHeading, kWhite).setLeading(5);
        box.x += box.width;
    }
    return table;
}

void addInfoLine(MC& view, double y, const std::string& text) {
    addMarkedText(view, Align::Left, {605, y, 320, 35}, text, 22);
}

}  // namespace

void Win_Challenge_Ctrl::addFrame() {
    ModeViews::addBoards(*this, "title.titlechallenge", ModeViews::WideBoard::Left);
    addPicture(*this, "bg.arenastage", {595, 90});
}

void Win_Challenge_Ctrl::update() {
    MC& view = info_MC.rebuild();
    kRanking.draw(view.addGroup({15, 60}), ArenaRecord{rt.oChallenge});
    if (rt.oChallenge) addInfo(view);
    addStartButton(view);
}

void Win_Challenge_Ctrl::addInfo(MC& view) {
    const ArenaRecord arena{rt.oChallenge};
    // A count that the server hasn't set leaves its line out, instead of showing an empty number.
    if (isSetByValue(arena.attempts().value()))
        addInfoLine(view, 345, "今日已挑战次数：{" + arena.attempts().value().text() + "}");
    // Both values are needed, as the second line joins them: at VIP 3 it tells how many fights VIP
    // 4 allows. If either is unset, both lines are left out.
    if (const Value vip = Player{rt.oCub}.vipLevel();
        isSetByValue(vip) && isSetByValue(arena.nextVipLimit())) {
        addInfoLine(view, 390, "您当前VIP等级为：{VIP" + vip.text() + "}");
        addInfoLine(view, 425,
                    "升级到 VIP" + std::to_string(vip.toLong() + 1) + " 可挑战 {" +
                        arena.nextVipLimit().text() + "} 次");
    }
    ModeViews::addPreviewIcon(view, "icon.icondrop", {845, 255},
                              [this] { Win_Drop_Ctrl::show(rt, Win_Drop_Ctrl::Arena); });
    if (isSetByValue(arena.streak())) addStreak(view);
}

void Win_Challenge_Ctrl::addStreak(MC& view) {
    const ArenaRecord arena{rt.oChallenge};
    addInfoLine(view, 480, "今日已连胜 {" + arena.streak().text() + "} 次 ");
    MC& table = addStreakTable(view, arena.streakRewards());
    // Hidden at first; each tap on the icon below flips it. Since update() builds a new table, a
    // redraw closes it again.
    table.setVisible(false);
    // The callback holds a reference to the table, so the table mustn't be removed from the view
    // while the icon can still be tapped.
    MC& icon = FuncGame::addPictureButton(view, {810, 473}, "icon.icondetailed",
                                          [&table] { table.setVisible(!table.isVisible()); });
    addClip(icon, "tip.tiphintgreen", {68, -6});
}

void Win_Challenge_Ctrl::addStartButton(MC& view) {
    FuncGame::addButtonBig(view, kActionPlace, ButtonStyle::Confirm, "开始打擂",
                           [this] { Battles::fight(rt, FightKind::Arena, "", Query::key("d1")); });
    // Without a count of the attempts, the server decides.
    const Attempts attempts = ArenaRecord{rt.oChallenge}.attempts();
    // The button is covered only when a count exists and is used up; a missing count leaves it
    // open.
    if (attempts && !attempts.areLeft()) FuncGame::coverButtonBig(view, kActionPlace);
}
