/*
 * Builds a board holding one tall sheet, lays the sections of `kSections` on it and makes the
 * sheet draggable. The caller receives the finished board.
 */
#include "screens/shop/GuidePage.h"

#include "toolkit/DragList.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr Size kSheet{840, 1500};
// The lowest offset, -1050, is seven steps of 150 and leaves 450 of the sheet's 1500 below it.
// Change the height and `min` together, or the end of the text drops out of reach.
constexpr Func::Scroll kScroll{.step = 150, .min = -1050};
constexpr Colour kTitleColour = 0xB4FF00;

struct Section {
    // Set by hand, not measured from the text: "体力" at 200 has 80 before "银币" at 280. A section
    // that grows needs the later tops moved down.
    double top;
    const char* title;
    const char* text;
};

constexpr Section kSections[] = {
    {0, "经验",
     "{玩家经验：}挑战或扫荡[副本]即可获得；\n"
     "　　　　　[行宫]中的[休息]也会不断积累经验，小主记得常去领取。\n"
     "{人物经验：}在[强化]中吞噬其他人物卡牌，被吞噬的卡牌越好，所得越多。\n"
     "{装备经验：}在[强化]中吞噬闲置的装备。\n"
     "{技能经验：}在[强化]中吞噬多余的技能卡牌。"},
    {200, "体力", "体力每5分钟恢复1点。\n每天至少可以购买4次体力，VIP等级越高，可购买的次数越多。"},
    {280, "银币",
     "挑战[副本]、[除妖]、[抢夺]和完成[日常任务]都能获得银币；\n每天到[行宫]中[参拜]一次，另有一份赏银。"},
    {360, "金币",
     "每日[参拜]、[请安]和完成[日常任务]可得金币，[留存礼包]中也有馈赠；\n[充值]可立即获得大量金币。"},
    {440, "卡牌",
     "{人物：}在[集市]中[招募]，或到[商铺]兑换。\n"
     "{技能：}在[集市]的[神技]中求取。\n"
     "{装备：}挑战[副本]有机会掉落，难度越高，装备越好：\n"
     "　　{难度一、二：}多为入门装备，适合初入宫门的小主；\n"
     "　　{难度三、四：}可得更为精良的装备；\n"
     "　　{难度五：}有机会见到稀世珍品。\n"
     "此外，[请安]、[留存礼包]和[充值]的奖励中也藏着珍贵的卡牌。"},
    {710, "绿头牌",
     "首次[除妖]可得一个，[宗府]征讨每个首领每天可得一个；\n"
     "[副本]三星通关有几率掉落，[留存礼包]中也有相赠。\n"
     "绿头牌可以在[集市]的[商铺]中兑换各色珍宝。"},
    {830, "宝石",
     "{蓝宝石、紫宝石：}[除妖]和[宗府]征讨都有几率获得；\n"
     "也可以集齐同色的碎片，到[集市]中[合成]。"},
    {950, "碎片",
     "{品质石碎片：}\n　　在[行宫]中[炼丹]，每30分钟可得一枚。\n"
     "{绿色碎片：}\n　　在[行宫]中[垂钓]，随机获得。\n"
     "{蓝色碎片：}\n　　在[行宫]中[垂钓]，随机获得。\n"
     "{紫色碎片：}\n　　[垂钓]和[狩猎]都有机会获得。\n"
     "{橙色碎片：}\n　　[垂钓]和[狩猎]都有机会获得。\n"
     "{红色碎片：}\n　　[垂钓]和[狩猎]都有机会获得。\n"
     "{青色碎片：}\n　　[垂钓]和[狩猎]都有机会获得。\n"
     "[副本]的每一幕也有几率掉落宝石碎片。\n"
     "集齐碎片后，到[集市]中[合成]即可。VIP玩家在[行宫]的收获还能加倍。"},
};

}  // namespace

View guidePage() {
    const View board = FuncRes::getResMCById("bg.winboardMC");
    MC& sheet = board->addGroup();
    // Goes in first, beneath the sections, and gives the sheet its full extent whatever the texts
    // cover.
    sheet.add(FuncRes::getBlank({0, 0, kSheet.width, kSheet.height}));
    for (const auto& [top, title, text] : kSections) {
        addPicture(sheet, "bg.boardline03", {0, top});
        addText(sheet, Align::Center, {8, top + 12, 100, 36}, title, 24, kTitleColour);
        // The box takes the rest of the sheet: 1486 high for the first section, 536 for the last,
        // at 950.
        addMarkedText(sheet, Align::Left, {120, top + 14, 710, kSheet.height - top - 14}, text, 20)
            .setLeading(5);
    }
    Func::drag(sheet, kScroll);
    return board;
}
