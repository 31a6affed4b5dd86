/*
 * Builds the board of VIP privileges from two constant tables, one for the daily allowances of a
 * level and one for the privileges that levels unlock. The text of an entry is composed first,
 * since its line breaks decide the entry's height, and the heights then decide where the next
 * entry starts. The finished stack becomes one draggable group on the board.
 */
#include "screens/shop/VipList.h"

#include "toolkit/DragList.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr double kWidth = 500, kOneLineHeight = 120, kLineHeight = 20;
constexpr double kScrollStep = 100, kLowestTopOfLast = 200;
constexpr int kPrivilegesPerLine = 3;

struct Level {
    int number, staminaPurchases, arenaTries;
};
constexpr Level kLevels[] = {{1, 4, 10},   {2, 6, 12},   {3, 7, 13},  {4, 8, 14},  {5, 9, 15},
                             {6, 10, 16},  {7, 11, 17},  {8, 12, 18}, {9, 13, 19}, {10, 14, 20},
                             {11, 15, 21}, {12, 16, 22}, {13, 17, 23}};

struct Privilege {
    int fromLevel;
    const char* phrase;
};
constexpr Privilege kPrivileges[] = {{2, "跳过战斗动画"}, {2, "参拜双倍奖励"}, {3, "休息双倍奖励"},
                                     {4, "炼丹双倍奖励"}, {5, "垂钓双倍奖励"}, {6, "狩猎双倍奖励"},
                                     {7, "招募双倍奖励"}, {7, "神技双倍奖励"}};

std::string nameOf(const Level& level) {
    return "VIP" + std::to_string(level.number);
}

std::string privilegesOf(const Level& level) {
    std::string text = nameOf(level) + "每天可以购买" + std::to_string(level.staminaPurchases) +
                       "次体力，擂台" + std::to_string(level.arenaTries) + "次";
    // Counts the phrases written so far, to start a new line before the first, fourth and seventh.
    // Level 4 has four phrases and so two breaks, which makes its entry 120 + 2 * 20 = 160 high.
    int listed = 0;
    for (const auto& [fromLevel, phrase] : kPrivileges) {
        // Stopping at the first privilege out of reach needs kPrivileges to stay sorted by
        // fromLevel.
        if (fromLevel > level.number) break;
        text += listed++ % kPrivilegesPerLine == 0 ? "，\n" : "，";
        text += phrase;
    }
    return text + "。";
}

/// Returns the entry's height.
double addEntry(MC& entry, const Level& level) {
    const std::string text = privilegesOf(level);
    const double height = kOneLineHeight + kLineHeight * static_cast<double>(std::ranges::count(text, '\n'));
    entry.addStretched(FuncRes::getResByName("icon.iconbgbrown"), {0, 0, kWidth, height});
    addPicture(entry, "title.topvip", {120, 12});
    addText(entry, Align::Center, {120, 15, 260, 32}, nameOf(level) + " 特权", 22, kGold);
    addText(entry, Align::Left, {36, 64, 450, height - 64}, text, 20);
    return height;
}

}  // namespace

View vipList() {
    const View board = FuncRes::getResMCById("bg.winboardMMC");
    MC& list = board->addGroup();
    double top = 0, topOfLast = 0;
    for (const Level& level : kLevels) {
        topOfLast = top;
        top += addEntry(list.addGroup({0, top}), level);
    }
    // The tops add up to 1960 for the last entry, so the list can move up to 200 - 1960 = -1760,
    // where that entry still starts 200 below the list's resting top.
    Func::drag(list, {.step = kScrollStep, .min = kLowestTopOfLast - topOfLast});
    return board;
}
