// Top-ups. No money moves: an order counts as paid when the client asks for its check.

#include "standin/answers/Areas.h"
#include "standin/answers/Records.h"
#include "standin/model/Secrets.h"

namespace standin {
namespace {

constexpr const char* kNoSuchTier = "没有这个充值档位。";
constexpr int kFirstTopUpFactor = 3;
constexpr int kGoldPerYuan = 10;
constexpr int kLongestCardField = 60;
// createOrder makes room before it inserts, so it leaves no more than this many orders open.
constexpr std::size_t kOpenOrdersKept = 20;

// Each of these keys creates an order, and the key after it checks the order.
constexpr int kOrderKeys[] = {1, 3, 5, 9, 13, 15, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43};

// The player's topUpAwards counts the awards claimed so far, which is also the index of the next
// one. Null means that all have been claimed.
const TopUpAward* nextAward(const Player& player) {
    const std::vector<TopUpAward>& awards = catalogue().topUpAwards;
    return player.topUpAwards < std::ssize(awards) ? &awards[player.topUpAwards] : nullptr;
}

// The current VIP level is the index of the next level's threshold. With thresholds 100 and 500, a
// VIP 1 player who has topped up 120 needs 380 more. At the highest level the answer is 0.
Amount goldToNextVip(const Player& player) {
    const std::vector<int>& thresholds = catalogue().vipThresholds;
    return player.vip() < std::ssize(thresholds) ? thresholds[player.vip()] - player.toppedUp : 0;
}

// Once no award is left, the card and its message are sent as empty texts, so both fields are
// present in either case.
void priceList(Call& call) {
    const Player& player = call.player;
    const TopUpAward* award = nextAward(player);
    int id = 0;
    const auto tier = [&](const PriceTier& tier) {
        return Wire{{"i", ++id}, {"r", tier.yuan}, {"g", tier.gold}, {"q", tier.methods}};
    };
    call.reply.set(
        "payratio",
        {{"p", player.toppedUp},
         {"g", goldToNextVip(player)},
         {"ccb", award ? cardLink(award->card) : Wire("")},
         {"m",
          award ? concat("累计充值", award->toppedUp, "金币，即可领取≮", nameOf(award->card), "≯。") : ""},
         {"f", topUpAwardDue(player)},
         {"ts", listOf(catalogue().priceTiers, tier)}});
}

// An award that is due exists, so nextAward cannot be null here. It reads the counter, so the
// counter may move on only after the card has been awarded.
void claimAward(Call& call) {
    require(topUpAwardDue(call.player), "累计充值还没有达到要求。");
    call.award({.cards = {nextAward(call.player)->card}});
    ++call.player.topUpAwards;
    priceList(call);
}

// Builds the same record when an order is created and when it is checked, looking the tier up by
// its number both times. The "s" field packs id, product and price as a query string in base64, so
// it has to agree with the plain fields beside it.
Wire orderRecord(const Call& call, const std::string& orderId, int tierId) {
    const PriceTier& tier = requireNth(catalogue().priceTiers, tierId, kNoSuchTier);
    const std::string product = concat(tier.gold, "金币");
    return {{"o", orderId},
            {"m", tier.yuan},
            {"d", product},
            {"t", tierId},
            {"u", call.request.origin() + "/notify"},
            {"r", kGoldPerYuan},
            {"s", base64(concat("out_trade_no=", orderId, "&subject=", product, "&total_fee=", tier.yuan))}};
}

// The counter lives in the shared state, not in the player, so two players never get the same
// order id from it. After 41 the next id is TY42.
std::string newOrderId(Call& call) {
    return concat("TY", ++call.state.lastId);
}

void createOrder(Call& call) {
    const std::string orderId = newOrderId(call);
    const int tierId = call.request.number("a");
    std::map<std::string, int>& orders = call.player.openOrders;
    if (orders.size() >= kOpenOrdersKept) orders.erase(orders.begin());
    // The tier's number alone is kept with the order; checkOrder looks up price and gold again
    // from the catalogue.
    orders[orderId] = tierId;
    call.reply.set("palipay", orderRecord(call, orderId, tierId));
}

void credit(Call& call, const PriceTier& tier) {
    // A total of zero marks the first top-up, so this must be read before the total grows. A first
    // tier of 60 gold awards 180 but adds 60 to the total, so the bonus does not count towards VIP
    // or awards.
    call.award({.gold = tier.gold * (call.player.toppedUp == 0 ? kFirstTopUpFactor : 1)});
    call.player.toppedUp += tier.gold;
    call.did(Deed::TopUp);
    call.toast("充值成功！");
}

void checkOrder(Call& call) {
    // extract takes the order out of the map, so a second check of the same id finds nothing and
    // cannot credit again. The extracted node keeps the id and tier alive for the lines below.
    const auto order = call.player.openOrders.extract(call.request.text("b"));
    require(!order.empty(), "没有找到待支付的订单。");
    call.reply.set("palipay", orderRecord(call, order.key(), order.mapped()));
    credit(call, requireNth(catalogue().priceTiers, order.mapped(), kNoSuchTier));
}

// A receipt names its product, "purchase.card." and the price in yuan. Each receipt credits once.
void checkReceipt(Call& call) {
    enum : int { kCredited = 1, kSeenBefore = 2 };
    const std::string receipt = call.request.text("p");
    for (const PriceTier& tier : catalogue().priceTiers) {
        // The closing quote belongs to the search text: without it, a price of 6 would also match
        // a receipt for 68.
        if (receipt.find(concat("\"purchase.card.", tier.yuan, "\"")) == receipt.npos) continue;
        // The insert tells in one step whether the receipt is new for this player. The prefix
        // keeps receipts apart from the weeks and gift codes held in the same set.
        const bool fresh = call.player.redeemed.insert("receipt " + fingerprint(receipt)).second;
        if (fresh) credit(call, tier);
        call.reply.set("rs", static_cast<int>(fresh ? kCredited : kSeenBefore));
        return;
    }
    throw Refusal("购买凭证无效。");
}

// Lays the tiers out in rows of three and sends the same rows for each carrier. Seven tiers give
// rows starting at indexes 0, 3 and 6, the last with one value. A row's "b" is the gold per yuan
// of its first tier, so that tier's price must not be zero. Values are numbered from 1 across the
// rows, as in the price list.
void prepaidCards(Call& call) {
    constexpr std::array kCarriers{"移动充值卡", "联通充值卡", "电信充值卡"};
    constexpr std::size_t kValuesPerRow = 3;
    const std::vector<PriceTier>& tiers = catalogue().priceTiers;
    Wire::List rows;
    for (std::size_t first = 0; first < tiers.size(); first += kValuesPerRow) {
        Wire::List values;
        for (std::size_t at = first; at < first + kValuesPerRow && at < tiers.size(); ++at) {
            values.push_back({{"i", at + 1}, {"r", tiers[at].yuan}, {"g", tiers[at].gold}});
        }
        rows.push_back({{"b", tiers[first].gold / tiers[first].yuan}, {"bs", values}});
    }
    int type = 0;
    const auto carrier = [&](const char* name) { return Wire{{"n", name}, {"t", ++type}, {"ps", rows}}; };
    call.reply.set("payszf", {{"ts", listOf(kCarriers, carrier)}});
}

// A prepaid card has no check request, so it never credits.
void submitPrepaidCard(Call& call) {
    call.request.typed("b", "充值卡序号", kLongestCardField);
    call.request.typed("d", "充值卡密码", kLongestCardField);
    // The new id is not entered in openOrders, so checkOrder cannot find it. The tier comes from
    // "c" here, and neither typed card field goes into the reply.
    call.reply.set("palipay", orderRecord(call, newOrderId(call), call.request.number("c")));
    call.toast("充值卡已提交，请等待运营商核对。");
}

}  // namespace

// Reaching the required total exactly is enough. With no award left the answer is false.
bool topUpAwardDue(const Player& player) {
    return nextAward(player) && player.toppedUp >= nextAward(player)->toppedUp;
}

Routes paymentRoutes() {
    Routes routes{{"payratio", priceList}, {"g2", claimAward},       {"p7", createOrder},
                  {"p51", checkReceipt},   {"payszf", prepaidCards}, {"p17", submitPrepaidCard}};
    // Key 1 makes p1 create and p2 check. Assigning through the brackets replaces an existing
    // entry, so a new key or its successor must not be 7, 17 or 51, which are routed above.
    for (const int key : kOrderKeys) {
        routes[concat("p", key)] = createOrder;
        routes[concat("p", key + 1)] = checkOrder;
    }
    return routes;
}

}  // namespace standin
