/*
 * Checks the item store and the market with scripted replies: which figures and tabs are open,
 * what a purchase, draw or craft sends, and how the page changes afterwards. Pages are reached
 * from home through the menu, and their contents are kept, so a second visit sends no request.
 * Several tests answer with empty or partial data to show which part of a page a reply may
 * replace.
 */
#include "cards/CardsFixture.h"

namespace {

class StoreTest : public CardsFixture {};

// Gates of 31 leave a shadow in the scene, the one of 99 leaves nothing, and 30 is open and marked
// as new. On the bag page the shut ones have no tab either.
TEST_F(StoreTest, LockedBagsHaveNeitherKeeperNorTab) {
    signIn(R"({"cul": {"d": [99, 31, 30, 31]}, "cph": {"t7": 2}})");
    tap(MenuButtons::kStore);
    EXPECT_EQ(count("action.shadownpc"), 2);
    EXPECT_EQ(placeOf("icon.iconnew").x, 530);
    EXPECT_EQ(count("N"), 2) << "on the keeper and in the menu";
    tap("碎片");
    EXPECT_EQ(sent(), "bag&a=10");
    reply(R"({"bag": {"type": 10, "ts": []}})");
    EXPECT_FALSE(shows("材料") || shows("符文") || canTap("碎片"));
    EXPECT_EQ(placeOf("btn.btnblack"), (Point{490, 555}));
}

TEST_F(StoreTest, GiftsAreUsedAndTheRestIsSold) {
    signIn();
    tapAll({MenuButtons::kStore, "礼包"});
    reply(R"({"bag": {"type": 1, "ts": [{"i": 10003, "m": 2, "n": "桂花糕"}]}})");
    tapAll({"桂花糕", "使用"});
    EXPECT_EQ(sent(), "bag&a=1 items&key=a2&a=10003&c=1");
    reply(R"({"bag": {"type": 1, "ts": []}})");
    EXPECT_FALSE(shows("桂花糕"));

    tap("符文");
    reply(R"({"bag": {"type": 4, "ts": [{"i": 40001, "m": "17", "n": "攻击符文", "s": 50}]}})");
    tapAll({"攻击符文", "出售"});
    EXPECT_EQ(sent(), "bag&a=4 items&key=a3&a=40001&c=1");
    // A reply without a bag leaves the item in place, so the sale of the whole stack can start
    // from the same tile. Its count came as the string "17" and goes out as 17.
    reply(R"({"rs": 0})");
    tapAll({"攻击符文", "全部出售"});
    EXPECT_EQ(sent(), "items&key=a3&a=40001&c=17");
    reply("{}");
    // The gift bag was fetched before and is now empty; empty still counts as fetched.
    tap("礼包");
    EXPECT_EQ(sent(), "");
}

class MarketTest : public CardsFixture {
protected:
    // Does not take the request the page sends, so a test's first sent() starts with it.
    void visit(const char* figure, std::string_view home = "{}") {
        signIn(home);
        tapAll({MenuButtons::kMarket, figure});
    }
    void replyWithOffers(const std::string& key) {
        reply(R"({")" + key + R"(": {"d": "5月1日", "ts": [{"i": 1, "l": 7, "a": "1", "b": "1", "s": 500},
            {"i": 2, "l": 8, "a": "2,3", "b": "1,3", "g": 80}, {"i": 3, "l": 9, "a": "4,5,6", "b": "3,5", "g": 280}]}})");
    }
};

TEST_F(MarketTest, TheSceneFollowsLevelVipAndDiscounts) {
    signIn(R"({"cub": {"v": 7}, "cul": {"g": [99, 99, 1, 31, 30]}, "cph": {"t14": 0, "t15": 8}})");
    tap(MenuButtons::kMarket);
    EXPECT_TRUE(canTap("招募") && canTap("神技") && canTap("合成") && shows("VIP8解锁"));
    EXPECT_FALSE(shows("商铺") || canTap("VIP8解锁"));
    EXPECT_EQ(count("action.discount"), 1);

    // A second sign-in with one VIP level more turns the locked figure into one that opens its
    // window.
    signIn(R"({"cub": {"v": 8}})");
    tapAll({MenuButtons::kMarket, "邮差"});
    EXPECT_TRUE(rt().win_Friendp_Ctrl);
    EXPECT_EQ(sent(), "");
}

TEST_F(MarketTest, OnlyTheTickedTierDrawsFive) {
    visit("招募");
    EXPECT_EQ(sent(), "markete");
    replyWithOffers("markete");
    EXPECT_TRUE(shows("x1") && shows("x(1-3)") && shows("稀有人物"));
    EXPECT_EQ(count("9"), 3);
    EXPECT_EQ(placeOf("btn.btnbasepa03"), (Point{410, 430}));
    EXPECT_FALSE(showsText("折"));

    // Ticking the third tier unticks the first. The tick then survives the replies to two draws of
    // its own tier, and a draw from another tier clears it, so the last draw asks for a single
    // card.
    tap("连抽五次", 0);
    tap("连抽五次", 2);
    for (const auto& [tier, request, ticks] : {std::tuple{2, "action&key=f4&a=3&c=1", 1},
                                               {2, "action&key=f4&a=3&c=1", 1},
                                               {0, "action&key=f4&a=1", 0},
                                               {2, "action&key=f4&a=3", 0}}) {
        tap("抽", tier);
        EXPECT_EQ(sent(), request);
        reply(R"({"key": "f4", "markete": {"ts": []}})");
        EXPECT_EQ(count("btn.checkround"), ticks);
    }
    tapAll({"返回", "招募"});
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(count("抽"), 3);
}

// The two draws have separate discounts. The reply carries just the other one, which replaces the
// whole set: the skill page loses its 8 折, and the one mark left in the scene belongs to the other
// figure.
TEST_F(MarketTest, TheSkillDrawFollowsItsOwnDiscount) {
    visit("神技", R"({"cph": {"t14": 5, "t15": "8"}})");
    replyWithOffers("marketa");
    EXPECT_TRUE(shows("五连抽 8 折") && shows("截至5月1日前，稀有技能卡5连抽8折哦"));
    EXPECT_TRUE(shows("稀有技能首抽必中三品技能卡牌。稀有技能五连抽必中三品技能卡牌。"));
    tap("抽", 1);
    EXPECT_EQ(sent(), "marketa action&key=f1&a=2");
    reply(R"({"key": "f1", "cph": {"t14": 5}})");
    EXPECT_FALSE(showsText("折"));
    tap("返回");
    EXPECT_EQ(count("action.discount"), 1);
}

// The first offer has two prices, and the 3 wins over the 99. The unknown kind 77 is left out with
// a log line, while a card text that is too short still gives a tile with its name.
TEST_F(MarketTest, AnExchangeChangesTheMoneyButNotTheGrid) {
    visit("商铺");
    reply(R"({"marketb": {"ts": [{"i": 1, "t": 1, "a": 20002, "n": "进化石", "p": 3, "g": 99},
        {"i": 2, "t": 77, "n": "怪货"}, {"i": 3, "t": 2, "c": "201001,4,2,3,2", "n": "青锋剑", "g": 480},
        {"i": 4, "t": 10, "a": 102001, "n": "碎片", "g": 30}, {"i": 5, "t": 2, "c": "9", "n": "残卡"}]}})");
    EXPECT_TRUE(shows("3") && shows("480") && shows("equip.equip201001s") && shows("char.chargray") &&
                shows("残卡"));
    EXPECT_FALSE(shows("99") || shows("怪货"));
    EXPECT_EQ(log.problems.size(), 1);

    tapAll({"进化石", "兑换十个"});
    EXPECT_EQ(sent(), "marketb action&key=f2&a=1&c=10");
    // The empty list must not clear the grid, since the next tap needs 青锋剑 to be there still.
    reply(R"({"key": "f2", "cub": {"l": 30, "a": 4242}, "marketb": {"ts": []}})");
    EXPECT_TRUE(shows("4242"));
    tapAll({"青锋剑", "兑换"});
    EXPECT_EQ(sent(), "action&key=f2&a=3&c=1");
}

// The kind may come as text, as for 乙. 丁 has both prices, and the question has to name the tokens,
// not the gold.
TEST_F(MarketTest, TheKindOfGoodsChoosesTheDialogsTileAndCurrency) {
    visit("商铺");
    reply(R"({"marketb": {"ts": [{"i": 1, "t": 3, "a": 20001, "g": 9, "n": "甲"},
        {"i": 2, "t": "10", "a": 102001, "g": 9, "n": "乙"}, {"i": 3, "t": 2, "c": "201001,1,0,4,2", "g": 9, "n": "丙"},
        {"i": 4, "t": 1, "a": 20002, "p": 5, "g": 9, "n": "丁"}]}})");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"甲", "item.items20001", "确认花费 9 金币兑换 甲x1 ?"},
        {"乙", "char.chargray", "确认花费 9 金币兑换 乙x1 ?"},
        {"丙", "equip.equip201001s", "确认花费 9 金币兑换 丙x1 ?"},
        {"丁", "item.items20002", "确认花费 5 个绿头牌兑换 丁x1 ?"},
    };
    for (const auto& [name, picture, question] : cases) {
        tap(name);
        // The dialog's backdrop hides the grid's tile.
        EXPECT_TRUE(shows(picture)) << name;
        EXPECT_TRUE(shows(question)) << name;
        tap("返回");
        EXPECT_FALSE(rt().confirm_Ctrl) << name;
    }
}

// A recipe without members and one with a bare slash still take up tiles, so the usable one is
// third. 10/9 means ten owned and nine needed.
TEST_F(MarketTest, TheSelectedRecipeFollowsItsCounts) {
    const auto recipes = [](const std::string& counts) {
        return R"({"key": "f3", "marketc": {"ts": [{"i": 1}, {"i": 2, "o": "5", "m": "/"},
            {"i": 3, "o": "31001,800", "x": "32001,青碎片", "m": ")" +
               counts + R"("}]}})";
    };
    visit("合成");
    reply(recipes("10/9"));
    EXPECT_FALSE(shows("合成"));
    EXPECT_EQ(placeOf("bg.cardbgs", 2), (Point{764, 50}));
    tap("青碎片");
    EXPECT_TRUE(shows("青碎片x9") && shows("800") && shows("item.items31001"));
    tap("合成");
    EXPECT_EQ(sent(), "marketc action&key=f3&a=3&c=1");
    // The recipe stays selected across the reply; with 1 of 9 its button is drawn but cannot be
    // tapped.
    reply(recipes("1/9"));
    EXPECT_TRUE(shows("合成"));
    EXPECT_FALSE(canTap("合成"));
}

}  // namespace
