#include "stage/ViewFixture.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Toast.h"
#include "toolkit/assets/FuncRes.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/FuncNum.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/RewardLists.h"
#include "toolkit/views/Scenery.h"

using namespace FuncGame;
using testing::IsEmpty;

namespace {

const CardFace kLady{102001, 12, "兰贵人", 3, 4, 1, 2.5};
const CardFace kCrown{204003, 100, "九凤冠", 7, 11, 0, 12};
const CardFace kSpell{307001, 5, "凤舞九天", 14, 18};

/// Draws every view builder and dialog into build/shots/, for a person to look at.
class GalleryTest : public ViewFixture {
protected:
    void addRow(Point start, double pitch, std::initializer_list<View> views) {
        if (!shown) shown.rebuild().add(FuncRes::getResByName("bg.winbg"), {-480, -220});
        for (const View& view : views) {
            shown->add(view, start);
            start.x += pitch;
        }
    }

    void save(const std::string& name) {
        waitFrames(6);
        screenshot("Gallery_" + name);
        EXPECT_THAT(log.missingSymbols(), IsEmpty()) << name;
        EXPECT_THAT(cutOffTexts(), IsEmpty()) << name;
    }
};

TEST_F(GalleryTest, Cards) {
    addRow({30, 20}, 150,
           {getCardSmall(rt, CardKind::Character, kLady), getCardSmall(rt, CardKind::Equipment, kCrown),
            getCardSmall(rt, CardKind::Skill, kSpell), getCardBoss(rt, 109003, "九尾狐妖"),
            getCardInfoSmall(Placeholder::Select, "添加技能"),
            getCardInfoSmall(Placeholder::Locked, "40级解锁")});
    addRow({30, 240}, 180,
           {getCard(rt, TeamSlot::Filled, kLady), getCard(rt, TeamSlot::Empty, {.name = "选择人物"}),
            getCard(rt, TeamSlot::Locked, {.name = "40级解锁"}), getCardView(rt, 106003)});
    save("Cards");
}

TEST_F(GalleryTest, BigCards) {
    addRow({30, 20}, 310,
           {getCardInfoBig(rt, CardKind::Character, kLady, ChangeHint::Shown),
            getCardInfoBig(rt, CardKind::Equipment, kCrown), getCardInfoBig(rt, CardKind::Skill, kSpell)});
    addRow({30, 400}, 150,
           {getCardInfoSmall(rt, CardKind::Character, kLady),
            getCardInfoSmall(rt, CardKind::Equipment, kCrown), getCardInfoSmall(rt, CardKind::Skill, kSpell),
            getItemSmall(rt, {20002, 128, "进化石"}), getItemChip(rt, {104003, 36, "梅妃"})});
    save("BigCards");
}

TEST_F(GalleryTest, Items) {
    addRow({20, 10}, 150,
           {getItemList(rt, {.items = {{.face = {10002, 305, "锦绣宝箱"}}}}),
            getItemChipBig(rt, {104003, 9, "梅妃"}), getShopBig(rt, Currency::Gold, 40001, "攻击符文", 120),
            getShopBig(rt, Currency::Silver, 10003, "桂花糕", 5000),
            getShopBig(rt, Currency::Coins, 20007, "夜明珠", 8),
            getSignAwardMc(rt, AwardKind::Gold, Value::list({100000}), 3)});
    addRow({60, 230}, 190,
           {getItemExplain(rt, ExplainKind::Equipment, kCrown, "通关后有机会获得"),
            getItemExplain(rt, ExplainKind::Fragment, {.templateId = 104003, .name = "梅妃"}, {}),
            getItemExplain(rt, ExplainKind::Item, {.templateId = 20001, .name = "培养丹"}, {}),
            getItemExplain(rt, ExplainKind::FirstPicture, {.name = "小怪"}, {}),
            getItemExplain(rt, ExplainKind::SecondPicture, {.name = "宝箱"}, {})});
    addRow({20, 460}, 310,
           {getBossDrop(rt, RowState::Selected, 10006, "御赐锦盒", "伤害排名第一名可得"),
            getCardGuild(rt, RowState::Normal, kLady, 100), getCardGuild(rt, RowState::Normal, kLady, 99.5)});
    save("Items");
}

TEST_F(GalleryTest, Counters) {
    addRow({10, 10}, 0, {getInfo(30, "420/900", 10, "沈棠", "贵人")});
    addRow({280, 10}, 220, {getHealth(45, 60), getGold(1280), getSilver(5230000)});
    addRow({20, 140}, 155,
           {getGoldm(1280), getGoldm(280, 18), getSilverm(52300, 21), getHealthm(45, 60), getRedTipSmall("N"),
            getFightHp(rt, "60/100", "御前侍卫", "12,8")});
    addRow({20, 210}, 240, {getGoldBar(1280), getSilverBar(5230000), getCoinm(rt, 36)});
    addRow({20, 290}, 230,
           {getCardInfoExp("420/900"), getBossHp("1/3"), getGuildBossHp("880000"), getRobNum("1/5")});
    addRow({20, 350}, 400, {getTrain("130/200", 12), getTrain("200/200", 120)});
    for (double y = 410; const auto digits : {FuncNum::kBigCount, FuncNum::kSmallCount, FuncNum::kLevel,
                                              FuncNum::kDamage, FuncNum::kVip}) {
        addRow({20, y}, 0, {FuncNum::getNumsL(digits, "0123456789")});
        y += 44;
    }
    save("Counters");
}

TEST_F(GalleryTest, Scenery) {
    addRow({0, 0}, 0, {getBackFlowerSmall(), getBackFlowerBig(rt, FlowerLayout::GuildCampaign)});
    addRow({100, 110}, 280,
           {getNPC(rt, {103001, "商城 {免费}"}),
            getNPC(rt, {.fighterId = 107002, .name = "琴师", .isNew = true}),
            getNPC(rt, {104001, "VIP8解锁", 0xFFF600})});
    addRow({120, 360}, 280,
           {getAttackBuild(rt, {1001, 0, 2}), getAttackBuild(rt, {1004, 4, 0, "初入宫门", GateState::Next}),
            getAttackBuild(rt, {.mapId = 1010, .state = GateState::Locked})});
    save("Scenery");
}

TEST_F(GalleryTest, Dialogs) {
    const auto lady = [&] {
        return Offered{getCardInfoSmall(rt, CardKind::Character,
                                        {.templateId = 102001, .level = 1, .stars = 3, .grade = 4}),
                       "兰贵人", "出身书香门第，性情温婉。上阵后{生命}大幅提升，与梅妃同队时另有加成。"};
    };
    const auto stone = [&] {
        return Offered{getItemSmall(rt, {.id = 20002}), "进化石", "人物进化时所需的材料。"};
    };
    FuncConfirm::addConfirmMC(rt, "提 示", "确认花费{50}金币购买{60}点体力吗？今日还可购买{3}次。", {});
    save("Confirm");
    FuncConfirm::addVersionMC(rt, "版本更新", "发现新版本{1.2.0}，请下载后重新进入游戏。", {});
    save("Version");
    FuncConfirm::addConfirmSupplierMC(rt, "兑 换", lady(), Currency::Gold, 300, {}, {});
    save("Supplier");
    FuncConfirm::addConfirmBagMC(rt, BagMode::Sell, "出 售", stone(), 80, {}, {});
    save("Bag");
    FuncConfirm::addConfirmShopMC(rt, "购 买", stone(), 30, {});
    save("Shop");
}

TEST_F(GalleryTest, Toast) {
    addRow({0, 0}, 0, {getBackFlowerSmall()});
    FuncConfirm::stateTweenMc(rt, "小主，今日的请安次数已经用完了，请明日再来吧！");
    // At rest when the slide-in ends, 24 frames on.
    waitFrames(18);
    save("Toast");
}

}  // namespace
