#include "screens/battle/Popups.h"

#include "core/Main.h"
#include "core/records/Player.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr Colour kCongratulation = 0xFFF000;

constexpr int kFirstFeatureLevel = 2;
constexpr const char* kFeatures[] = {"新阵容",   "集市招募", "集市合成", "行宫垂钓", "行宫狩猎",
                                     "行宫炼丹", "人物强化", "人物分解", "装备强化"};

bool opensFeature(int level) {
    return level >= kFirstFeatureLevel && level < kFirstFeatureLevel + std::ssize(kFeatures);
}

void addLevelUpBoard(MC& popup, int level) {
    popup.add(FuncRes::getBlank({-480, -220, 1920, 1080}));
    popup.addStretched(FuncRes::getResByName("icon.iconbgblack"), kFullScreen);
    addPicture(popup, "bg.backboard04", {170, 90});
    addPicture(popup, "icon.icontgflower05", {200, 115});
    addPicture(popup, "icon.icontgflower07", {655, 115});
    addPicture(popup, "bg.boardline01", {210, 320}).setWidth(560);

    const auto addLine = [&](double y, const std::string& text, Colour colour) {
        addText(popup, Align::Center, {290, y, 400, 45}, text, 30, colour);
    };
    addLine(160, "恭喜小主达到" + std::to_string(level) + "级！", kCongratulation);
    addLine(220, std::string("现在开启了") + kFeatures[level - kFirstFeatureLevel] + "功能", kWhite);
    addLine(265, "快去看看吧^o^", kWhite);
}

}  // namespace

void Popups::addCloseTip(MC& parent) {
    addText(parent, Align::Center, {0, 595, kLayout.width, 40}, "点击屏幕空白处关闭", 22, kGold);
}

void Popups::updateUplvl(Main& rt, Layer& layer) {
    const int level = Player{rt.oCub}.level().toInt();
    if (!rt.isInTutorial() || rt.oUplvl.toNumber() <= 1 || !opensFeature(level)) return;
    rt.oUplvl = 0;
    // A step's veil would lie over the button, which starts the guide afresh anyway.
    rt.removeNewHand();
    MC& popup = layer.rebuild();
    addLevelUpBoard(popup, level);
    FuncGame::addButtonSmall(popup, {415, 360}, ButtonStyle::Return, "前往", [&rt, &layer] {
        // Most chains close the popup at their first step; the third member's leaves it for afterwards.
        // Where no chain starts, the popup would have no other way out.
        rt.updateGameNewhand();
        if (!rt.newhand_Ctrl) layer.clear();
    });
}
