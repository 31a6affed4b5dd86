/*
 * Follows one new card through market, team, equipment, training and devouring against the demo
 * server instead of scripted replies. Each step builds on the state left by the one before, so
 * their order matters.
 */
#include "cards/CardsFixture.h"
#include "core/records/CardRecord.h"
#include "core/records/TeamBar.h"

namespace {

class CardJourneyTest : public CardsFixture {
protected:
    void closeAward() {
        // The condition itself taps, again on each poll, since one tap need not be enough to close
        // the award.
        waitUntil([this] {
            tapAt({480, 600});
            return !rt().win_Award_Ctrl;
        });
    }
    // Takes the highest id for the newest card. The list must not be empty.
    int indexOfNewestCharacter() const {
        const Value list = rt().oCard[0];
        return std::ranges::max_element(list.items(), {},
                                        [](const Value& card) { return card["i"].toInt(); }) -
               list.begin();
    }
    CardRecord improved() const { return CardRecord(rt().oBoostQA); }
};

TEST_F(CardJourneyTest, DrawsACardPutsItInTheTeamEquipsTrainsAndFeedsIt) {
    signInAsDemo(Wire::Loopback);
    tapAll({MenuButtons::kMarket, "招募"});
    tap("抽", 2);
    const Value drawnName = rt().oAward["cs"][0]["n"];
    closeAward();
    EXPECT_TRUE(shows("18520"));

    tapAll({"返回", MenuButtons::kTeam, "选择人物"});
    ASSERT_EQ(rt().oCard[0].size(), 23);
    const int index = indexOfNewestCharacter();
    const CardRecord drawn(rt().oCard[0][index]);
    EXPECT_EQ(drawn.name(), drawnName);
    // Five cards make a row, and the grid scrolls by at most three rows. Index 22 is row 4, column
    // 2: after three rows the tap lands at 480, 370.
    const int topRow = std::min(index / 5, 3);
    if (topRow > 0) scroll(topRow);
    tapAt({180 + 150.0 * (index % 5), 180 + 190.0 * (index / 5 - topRow)});
    EXPECT_EQ(TeamBar{rt().oCtb}.member(4).id(), drawn.id());

    tapAt({720, 300});
    tapAll({"添加戒指", "白玉扳指"});
    EXPECT_TRUE(shows("白玉扳指") && shows("添加武器"));

    tap("强化");
    const int attack = improved().value()["atk"].toInt();
    tap("培养");
    EXPECT_GT(improved().value()["atk"].toInt(), attack);

    tapAll({"吞噬", "char.charselectm", "小邮差", "绣娘", "确认", "吞噬"});
    EXPECT_GT(improved().level(), drawn.level());
    tap("char.charselectm");
    EXPECT_TRUE(shows("药童"));
    EXPECT_FALSE(shows("小邮差") || shows("绣娘"));
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

}  // namespace
