#include <set>

#include "faults/Faults.h"
#include "platform/io/Url.h"

namespace {

/// Long enough that a screen building a row for each entry shows it many times over.
constexpr int kLongList = 5000;
/// What the rows in view of a few lists may take, with room to spare.
constexpr int kMostNewObjects = 3000;

/// `value` with every outermost non-empty list repeated to `length` entries.
Value lengthened(const Value& value, int length) {
    if (value.isList() && value.size() > 0) {
        Value::List items;
        items.reserve(length);
        for (int index = 0; index < length; ++index)
            items.push_back(value[index % value.size()]);
        return Value::list(std::move(items));
    }
    Value result = value;
    for (const auto& [key, member] : value.members())
        result.set(key, lengthened(member, length));
    return result;
}

/// The last main-channel reply that drew this row's screen, and the way to hand the screen another.
struct LastReply {
    Value reply;
    HttpClient::Completion deliver;
};

class LongListTest : public TourFaultTest {
protected:
    static LastReply walkAndRecord(Client& client) {
        LastReply last;
        client.network.onAnswer = [&](const HttpResponse& response,
                                      const HttpClient::Completion& completion) {
            const auto variables = Url::decodeVariables(response.body);
            if (!client.rt().load_Ctrl || !variables || !variables->contains("v")) return;
            last = {Value::parse(variables->at("v")).value_or(Value()), completion};
        };
        GetParam().walk(client);
        client.network.onAnswer = nullptr;
        return last;
    }
};

TEST_P(LongListTest, BuildsOnlyTheEntriesInView) {
    Client client;
    const auto [reply, deliver] = walkAndRecord(client);
    if (!deliver) GTEST_SKIP() << "no reply draws this screen";
    client.waitFrames(1);
    const int before = DisplayObject::liveCount();

    deliver(Client::replyOf(lengthened(reply, kLongList).json()));
    client.waitFrames(1);
    EXPECT_LT(DisplayObject::liveCount() - before, kMostNewObjects) << "after the reply";

    // Rows come and go as the lists are dragged, wherever they lie.
    for (const double x : {240.0, 480.0, 720.0}) {
        client.drag({x, 500}, {x, 100});
        client.drag({x + 150, 400}, {x - 150, 400});
    }
    client.waitFrames(1);
    EXPECT_LT(DisplayObject::liveCount() - before, kMostNewObjects) << "after dragging";
}

/// The screens that hold lists: the short run visits these, and the long run every row of the tour.
std::vector<TourStop> stopsWithLists() {
    static const std::set<std::string> kScreens = {"Win_Board_Ctrl",        "Win_Award_Ctrl",
                                                   "Win_Result_Ctrl",       "Win_Ranking_Ctrl",
                                                   "Win_Boss_Ctrl",         "Win_Challenge_Ctrl",
                                                   "Win_Rob_Ctrl",          "Win_Drop_Ctrl",
                                                   "Win_Drop_Ctrl_arena",   "Win_Drop_Ctrl_ladder",
                                                   "Win_Daily_Ctrl",        "Win_Postbox_Ctrl",
                                                   "Win_News_Ctrl",         "Win_Shop_Ctrl",
                                                   "Win_NewLandAward_Ctrl", "Win_Tgift_Ctrl",
                                                   "Server_Select_Ctrl",    "Win_CardList_Ctrl",
                                                   "Win_Bag_Ctrl",          "Guild_List_Ctrl",
                                                   "Guild_Join_Ctrl",       "Guild_Apply_Ctrl",
                                                   "Guild_Msg_Ctrl",        "Guild_Order_Ctrl",
                                                   "Guild_Fight_Ctrl",      "Guild_Fight_Ctrl_ranking",
                                                   "Guild_Winfo_Ctrl",      "Guild_Wlist_Ctrl",
                                                   "Scene_GuildBoss_Ctrl"};
    std::vector<TourStop> stops;
    std::ranges::copy_if(Tour::stops(), std::back_inserter(stops),
                         [](const TourStop& stop) { return kScreens.contains(stop.name); });
    return stops;
}

INSTANTIATE_TEST_SUITE_P(Short, LongListTest, testing::ValuesIn(stopsWithLists()), LongListTest::nameOf);
INSTANTIATE_TEST_SUITE_P(Long, LongListTest, testing::ValuesIn(Tour::stops()), LongListTest::nameOf);

}  // namespace
