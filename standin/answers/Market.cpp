/*
 * Answers the market's requests: card draws, goods for exchange and recipes for composing. The
 * listing handlers number their rows from 1 in catalogue order, and the acting handlers look up
 * the request's "a" in those same lists, so list and lookup must keep one order. An acting handler
 * charges the price first, then awards the goods, then reports the deed. The player's holdings are
 * the state they share, and the catalogue supplies the prices and contents.
 */
#include "standin/answers/Areas.h"
#include "standin/answers/Records.h"
#include "standin/answers/WorldBoard.h"

namespace standin {
namespace {

constexpr int kManyDraws = 5;
constexpr int kManyExchanges = 10;
constexpr int kAnnouncedGrade = 5;
// The end date shown is counted from the time of the request, so it moves on day by day; draw
// applies the discount without looking at a date.
constexpr Seconds kDiscountRuns = 7 * kDay;

enum GoodsType { ItemForTokens = 1, CardForGold = 2, ItemForGold = 3, FragmentForGold = 10 };

// The reply is filed under the request's own "ac" text, which lets one handler serve both the
// character and the skill market.
void drawOffers(Call& call) {
    int id = 0;
    const auto tier = [&](const DrawTier& tier) {
        return Wire{{"i", ++id},
                    {"l", tier.level},
                    {"a", joined(tier.grades)},
                    {"b", joined(tier.stars)},
                    {"g", tier.price.gold},
                    {"s", tier.price.silver}};
    };
    call.reply.set(call.request.text("ac"), {{"ts", listOf(catalogue().drawTiers, tier)},
                                             {"d", Date(call.now + kDiscountRuns).monthAndDay()}});
}

// The grade is rolled first because both the growth and the announcement depend on it. Growth
// starts at 10 plus the grade: grade 4 gives at least 14, and the dice add at most 4 more. Of
// tier.stars, just the first and last entries count, as the ends of a range.
Card drawnCard(Call& call, const DrawTier& tier, Kind kind) {
    const int grade = call.dice.pick(tier.grades);
    const Card card{.design = call.dice.pick(catalogue().designsOf(kind)),
                    .level = tier.level,
                    .stars = call.dice.between(tier.stars.front(), tier.stars.back()),
                    .grade = grade,
                    .growth = 10 + grade + call.dice.between(0, grade)};
    if (grade >= kAnnouncedGrade) {
        announce(call.state, "{" + call.player.name + "}鸿运当头，在集市得到了≮" + nameOf(card) + "≯！",
                 card);
    }
    return card;
}

// The kind is a template argument so that an instance is a plain handler that fits the route
// table.
template <Kind kind>
void draw(Call& call) {
    const DrawTier& tier = requireNth(catalogue().drawTiers, call.request.number("a"), "没有这个档位。");
    const int count = call.request.number("c") == 1 ? kManyDraws : 1;
    Bundle price = tier.price.times(count);
    // Comparing addresses finds the last tier, which works because requireNth hands back a
    // reference into the catalogue's list; a copy would never match. The factor is in tenths and
    // lowers the gold alone, so silver stays at five times the single price.
    if (count == kManyDraws && &tier == &catalogue().drawTiers.back())
        price.gold = price.gold * kFiveDrawDiscount / 10;
    // Payment comes before any card is rolled, because drawnCard may already announce a card to
    // others.
    call.player.pay(price);
    Bundle drawn;
    while (std::ssize(drawn.cards) < count) {
        drawn.cards.push_back(drawnCard(call, tier, kind));
    }
    call.award(drawn);
    call.did(kind == Kind::Character ? Deed::Recruit : Deed::DrawSkill, count);
}

Wire cardGoods(const Card& card) {
    return {{"t", static_cast<int>(CardForGold)},
            {"c", commas(card.design, card.level, card.stars, card.grade, static_cast<int>(card.kind()))},
            {"n", nameOf(card)},
            {"d", concat("{", card.stars, "星}卡牌，成长{", tenths(card.growth), "}，兑换后即可使用。")}};
}

// Describes the offer by its first item alone, so an offer without cards must hold at least one
// item.
Wire itemGoods(const Offer& offer) {
    const ItemDesign item = catalogue().item(offer.goods.items.begin()->first);
    // Tokens are tested first, so a fragment sold for tokens is sent as 1, not as 10.
    const int type = offer.price.tokens > 0       ? ItemForTokens
                     : item.bag == Bag::Fragments ? FragmentForGold
                                                  : ItemForGold;
    return {{"t", type}, {"a", item.id}, {"n", item.name}, {"d", item.description}};
}

void supplier(Call& call) {
    int id = 0;
    const auto goods = [&](const Offer& offer) {
        Wire record = offer.goods.cards.empty() ? itemGoods(offer) : cardGoods(offer.goods.cards.front());
        return record.add({{"i", ++id}, {"p", offer.price.tokens}, {"g", offer.price.gold}});
    };
    call.reply.set("marketb", {{"ts", listOf(catalogue().offers, goods)}});
}

void exchange(Call& call) {
    const Offer& offer = requireNth(catalogue().offers, call.request.number("a"), "没有这件商品。");
    // Any count other than ten is taken as one: a request for 5 pays for and receives a single
    // lot.
    const int count = call.request.number("c") == kManyExchanges ? kManyExchanges : 1;
    call.player.pay(offer.price.times(count));
    call.award(offer.goods.times(count));
    call.did(Deed::Exchange);
}

void recipes(Call& call) {
    int id = 0;
    const auto recipe = [&](const Recipe& recipe) {
        return Wire{{"i", ++id},
                    {"o", commas(recipe.result, recipe.silver)},
                    {"x", commas(recipe.fragment, catalogue().item(recipe.fragment).name)},
                    {"m", outOf(call.player.held(recipe.fragment), recipe.needed)}};
    };
    call.reply.set("marketc", {{"ts", listOf(catalogue().recipes, recipe)}});
}

void compose(Call& call) {
    // Silver and fragments leave in one payment. The recipe list is built again at the end, after
    // payment and award, so that its held counts include this composition.
    const Recipe& recipe = requireNth(catalogue().recipes, call.request.number("a"), "没有这个配方。");
    call.player.pay({.silver = recipe.silver, .items = {{recipe.fragment, recipe.needed}}});
    call.award({.items = {{recipe.result, 1}}});
    call.did(Deed::Compose);
    recipes(call);
}

}  // namespace

Routes marketRoutes() {
    return {{"markete", drawOffers}, {"f4", draw<Kind::Character>},
            {"marketa", drawOffers}, {"f1", draw<Kind::Skill>},
            {"marketb", supplier},   {"f2", exchange},
            {"marketc", recipes},    {"f3", compose}};
}

}  // namespace standin
