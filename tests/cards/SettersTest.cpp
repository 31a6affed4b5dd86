/*
 * Feeds replies straight into the data setters, without screens or requests, and inspects the
 * stored state. One test covers the steps of the beginners' guide that a reply moves on, the other
 * the counts and indexes that must not overwrite or create data.
 */
#include "cards/CardsFixture.h"
#include "core/data/Pipeline.h"
#include "core/net/Request.h"

namespace {

class CardSettersTest : public CardsFixture {
protected:
    // The code stands for the one given with the request; the same action and reply can act
    // differently under another code, as the two "card" rows with 1 and 2 show.
    void receive(const char* action, int code, std::string_view json) {
        FuncSetData::returnData(rt(), {.action = action, .code = code}, Value::parse(json).value());
    }
};

TEST_F(CardSettersTest, EachReplyMovesOnlyTheGuideStepsThatWaitForIt) {
    const struct {
        const char* action;
        int code;
        const char* reply;
        std::set<int> steps;
    } kHooks[] = {
        {"team", 1, R"({"team": []})", {1004, 2011}},
        {"action", 1, R"({"key": "e3", "team": [{}]})", {1003, 1006, 2010, 2013}},
        {"action", 0, R"({"key": "e3", "team": [{}]})", {}},
        {"card", 1, R"({"card": {"a": 1, "ts": []}})", {1002, 1005, 2009, 2012}},
        {"card", 2, R"({"card": {"a": 1, "ts": []}})", {5002, 6002, 7002}},
        {"cardeat", 3, R"({"cardeat": {"a": 1, "ts": []}})", {5006, 7005}},
        {"boostpa", 1, R"({"boostpa": {}})", {5003, 6003}},
        {"boostpb", 0, R"({"boostpb": {}})", {5005, 5008}},
        {"boostqa", 1, R"({"boostqa": {}})", {7003}},
        {"boostqe", 0, R"({"boostqe": {}})", {7004, 7007}},
        {"action", 1, R"({"key": "l1", "boostpa": {}})", {5004}},
        {"action", 1, R"({"key": "l2", "boostpb": {}})", {5009}},
        {"action", 1, R"({"key": "l10", "boostqe": {}})", {7008}},
        {"action", 0, R"({"key": "l12", "card": {"a": 1, "ts": []}})", {6004}},
        {"action", 0, R"({"key": "l12"})", {}},
        {"markete", 0, R"({"markete": {}})", {2002}},
        {"action", 1, R"({"key": "f4"})", {2003}},
        {"marketa", 0, R"({"marketa": {}})", {2005}},
        {"action", 1, R"({"key": "f1"})", {2006}},
        {"action", 0, R"({"key": "f3", "marketc": {}})", {3002, 3004}},
    };
    // The union of the steps in the table. Trying every one of them against each row also proves
    // which steps a reply leaves alone; a step that no row names is not tried.
    std::set<int> awaited;
    for (const auto& hook : kHooks)
        awaited.insert(hook.steps.begin(), hook.steps.end());

    signIn();
    for (const auto& hook : kHooks) {
        std::set<int> moved;
        for (const int step : awaited) {
            // Set again for each try, because the reply before may have moved the guide.
            rt().oStep = 3;
            rt().currentNewHandId = step;
            receive(hook.action, hook.code, hook.reply);
            if (rt().currentNewHandId != step) moved.insert(step);
        }
        EXPECT_EQ(moved, hook.steps) << hook.reply;
    }
}

// Index 1 fills the first place. The second reply empties its list, but its count of "0" leaves
// the 5 standing.
TEST_F(CardSettersTest, ACountOfZeroKeepsTheOldOneAndBadIndexesStoreNothing) {
    signIn();
    receive("card", 2, R"({"card": {"a": 1, "b": 5, "ts": [1]}})");
    receive("card", 2, R"({"card": {"a": 1, "b": "0", "ts": []}})");
    // Zero lies below the first index, the smallest 32-bit number would overflow if one were
    // subtracted, and two billion would demand a huge list. Text and null are no index at all.
    for (const std::string index : {"0", "-2147483648", "2000000000", "\"x\"", "null"}) {
        receive("card", 2, R"({"card": {"b": 9, "ts": [1], "a": )" + index + "}}");
        receive("cardeat", 3, R"({"cardeat": {"ts": [1], "a": )" + index + "}}");
        receive("bag", 0, R"({"bag": {"ts": [1], "type": )" + index + "}}");
    }
    EXPECT_EQ(rt().oCard.json() + rt().oCardnum.json(), "[[]][5]");
    EXPECT_EQ(rt().oCardeat.size() + rt().oBag.size(), 0);
}

}  // namespace
