// The daily greeting, the weekly check-in, the keep gifts and the gift codes.

#include <algorithm>

#include "standin/answers/Areas.h"
#include "standin/answers/Records.h"

namespace standin {
namespace {

constexpr const char* kNotDue = "这份奖励现在不能领取。";

// Greeting

enum GreetingKind : int { kGold = 1, kSilver, kCard, kFragment, kItem };
// These numbers go to the client as a tile's "f".
enum GreetingState : int { kLater, kDue, kClaimed };

// Day 1 is the first entry, and the list starts over when the month is longer: with 28 entries,
// day 29 gives the first again. The day must be at least 1 and the list must not be empty.
const Bundle& greetingReward(int day) {
    return catalogue().greetings.at((day - 1) % catalogue().greetings.size());
}

// Every fourth day doubles, from VIP 1 upward.
int doublingVip(int day) {
    // Day 4 needs VIP 1, day 8 VIP 2 and day 28 VIP 7. Zero means that the day never doubles.
    return day % 4 == 0 ? day / 4 : 0;
}

// A tile shows one thing, the first found of gold, silver, card and item, although claiming awards
// the whole bundle. A reward with none of the first three must hold an item, because the first one
// is read without a check.
Wire greetingTile(const Bundle& reward) {
    const auto tile = [](int kind, const std::string& fields) { return Wire{{"t", kind}, {"c", fields}}; };
    if (reward.gold > 0) return tile(kGold, textOf(reward.gold));
    if (reward.silver > 0) return tile(kSilver, textOf(reward.silver));
    if (!reward.cards.empty()) {
        const Card& card = reward.cards.front();
        return tile(kCard, commas(card.design, card.stars, card.grade, card.level, tenths(card.growth),
                                  static_cast<int>(card.kind()), nameOf(card)));
    }
    const auto& [id, count] = *reward.items.begin();
    const ItemDesign item = catalogue().item(id);
    return tile(item.bag == Bag::Fragments ? kFragment : kItem, commas(id, count, item.name));
}

// With greetings at 5 and today's unclaimed, day 6 is still to come, day 5 is due and day 4 counts
// as claimed.
int greetingState(const Player& player, int day) {
    if (day > player.greetings) return kLater;
    return day == player.greetings && !player.today.greetingClaimed ? kDue : kClaimed;
}

void greetings(Call& call) {
    const Date date(call.now);
    Wire::List tiles;
    for (int day = 1; day <= date.daysInMonth; ++day) {
        tiles.push_back(
            greetingTile(greetingReward(day))
                .add({{"i", day}, {"v", doublingVip(day)}, {"f", greetingState(call.player, day)}}));
    }
    call.reply.set("signin", {{"m", date.month}, {"d", call.player.greetings}, {"ts", tiles}});
}

void claimGreeting(Call& call) {
    const int day = call.request.number("a");
    // Being due ties the requested day to the player's current greeting, so no other day's reward
    // can be asked for.
    require(greetingState(call.player, day) == kDue, kNotDue);
    call.player.today.greetingClaimed = true;
    // The test for zero is needed: a VIP 0 player would otherwise meet the limit of 0 and get
    // double on ordinary days.
    const bool doubled = doublingVip(day) > 0 && call.player.vip() >= doublingVip(day);
    call.award(greetingReward(day).times(doubled ? 2 : 1));
    greetings(call);
}

// Weekly check-in

constexpr int kDaysPerWeek = 7;
constexpr Amount kMakeUpGold = 20;
// The same constant is shown in the week's record and awarded by claimWeek, so the card promised
// is the card given.
constexpr Card kWeeklyCard{.design = 104003, .stars = 3, .grade = 4, .growth = 16};

enum Week : int { kThisWeek = 1, kLastWeek };
// The numbers are sent as they stand, so they must not be renumbered.
enum DayState : int { kMissed = 0, kCheckedIn = 1, kToCome = 3 };
enum WeekState : int { kIncomplete, kAwarded, kComplete };

// Weekdays count from 0 for Monday. If today is day 1003 and a Thursday, this week's Monday is
// 1000 and last week's 993. The week comes from the request, so other numbers are refused.
int mondayOf(const Call& call, int week) {
    require(week == kThisWeek || week == kLastWeek, kNotDue);
    const Date date(call.now);
    return date.dayNumber - date.weekday - (week - kThisWeek) * kDaysPerWeek;
}

// Today itself counts as missed until it is checked in; later days are still to come.
int dayState(const Player& player, int dayNumber) {
    if (dayNumber > player.today.dayNumber) return kToCome;
    return player.checkIns.contains(dayNumber) ? kCheckedIn : kMissed;
}

int weekState(const Player& player, int monday) {
    // Looked up first, because an awarded week also has all its days checked in and would
    // otherwise read as complete again.
    if (player.redeemed.contains(concat("week ", monday))) return kAwarded;
    for (int day = monday; day < monday + kDaysPerWeek; ++day) {
        // A day still to come also breaks the week, so the current week cannot be complete before
        // Sunday.
        if (dayState(player, day) != kCheckedIn) return kIncomplete;
    }
    return kComplete;
}

// The ring runs from Sunday back to Monday.
Wire weekRecord(const Call& call, int week) {
    const int monday = mondayOf(call, week);
    Wire::List days;
    for (int weekday = kDaysPerWeek - 1; weekday >= 0; --weekday) {
        days.push_back({{"t", dayState(call.player, monday + weekday)}, {"d", weekday}});
    }
    const Card& card = kWeeklyCard;
    return {{"c", commas(card.design, card.level, card.stars, card.grade, nameOf(card),
                         static_cast<int>(card.kind()))},
            {"m", "请安满七日，可得" + nameOf(card) + "相助。"},
            {"f", weekState(call.player, monday)},
            {"g", kMakeUpGold},
            {"t", week},
            {"d", Date(call.now).weekday},
            {"ts", days}};
}

void checkIns(Call& call) {
    call.reply.set("checkin", Wire::List{weekRecord(call, kThisWeek), weekRecord(call, kLastWeek)});
}

void makeUpDay(Call& call) {
    const int monday = mondayOf(call, call.request.number("a"));
    const int weekday = call.request.number("b");
    // The range test keeps the day inside the chosen week. Requiring a missed day refuses days to
    // come and days already checked in, so nobody pays twice for the same day.
    require(weekday >= 0 && weekday < kDaysPerWeek && dayState(call.player, monday + weekday) == kMissed,
            "这一天不需要补签。");
    call.player.pay({.gold = kMakeUpGold});
    call.player.checkIns.insert(monday + weekday);
    checkIns(call);
}

void claimWeek(Call& call) {
    const int monday = mondayOf(call, call.request.number("a"));
    require(weekState(call.player, monday) == kComplete, kNotDue);
    // The week is marked by its Monday's day number, which stays the same when this week becomes
    // last week. The mark must be set before checkIns builds the reply, or the week would still
    // look claimable.
    call.player.redeemed.insert(concat("week ", monday));
    call.award({.cards = {kWeeklyCard}});
    checkIns(call);
}

// Keep gifts

constexpr int kFirstExpiringStage = 5;
constexpr Amount kUnlockGold = 50;

// The player's keepGift counts the gifts claimed and so is the index of the next. Null means that
// none is left.
const KeepGift* currentKeepGift(const Player& player) {
    const std::vector<KeepGift>& gifts = catalogue().keepGifts;
    return player.keepGift < std::ssize(gifts) ? &gifts[player.keepGift] : nullptr;
}

// The claim period ends one day after the gift opens. Before the opening the result stays at a
// full day, and 0 means the period is over.
Seconds timeToClaim(const Call& call) {
    return std::clamp<Seconds>(call.player.keepGiftOpensAt + kDay - call.now, 0, kDay);
}

Wire keepGiftRecord(const Call& call) {
    const KeepGift* gift = currentKeepGift(call.player);
    // A stage of 0 tells the client that no gift is left; real stages start at 1.
    if (!gift) return {{"m", 0}};
    const Bundle& contents = gift->contents;
    return {{"m", call.player.keepGift + 1},
            {"n", gift->name},
            {"gs", commas(contents.gold, contents.silver, contents.tokens)},
            {"ts", gainedItems(contents)},
            {"cs", gainedCards(contents)},
            {"gt", timeToClaim(call)},
            {"g", kUnlockGold}};
}

void keepGift(Call& call) {
    call.reply.set("tgift", keepGiftRecord(call));
}

void claimKeepGift(Call& call) {
    Player& player = call.player;
    const int stage = player.keepGift + 1;
    // The stage must match, so repeating a request after a claim cannot take the next gift. The
    // countdown is -1 when no gift is left, which also fails here and keeps currentKeepGift from
    // being null below.
    require(call.request.number("a") == stage && keepGiftCountdown(player, call.now) == 0, kNotDue);
    // Stages 1 to 4 can be claimed at any time after opening. From stage 5 on, a gift left for
    // over a day costs 50 gold, and the request must agree to that with a "c" of 1.
    if (stage >= kFirstExpiringStage && timeToClaim(call) == 0) {
        require(call.request.number("c") == 1, "礼包已过期，需要解锁才能领取。");
        player.pay({.gold = kUnlockGold});
    }
    // The gift is read through the counter, so the award comes before the increment. The next wait
    // then starts at the time of this claim, not at the time the gift opened.
    call.award(currentKeepGift(player)->contents);
    ++player.keepGift;
    if (const KeepGift* next = currentKeepGift(player)) player.keepGiftOpensAt = call.now + next->wait;
    keepGift(call);
}

void redeemCode(Call& call) {
    const std::string code = call.request.text("b");
    require(catalogue().giftCodes.contains(code), "兑奖码无效。");
    // The insert both records the code and tells whether this player had used it. It follows the
    // catalogue check, so unknown codes are not recorded.
    require(call.player.redeemed.insert("code " + code).second, "这个兑奖码已经用过了。");
    call.award(catalogue().giftCodes.at(code));
    call.toast("兑换成功！");
}

}  // namespace

// Zero means the gift can be claimed now, while -1 means there is none, so callers must not treat
// the two alike.
Seconds keepGiftCountdown(const Player& player, Seconds now) {
    return currentKeepGift(player) ? std::max<Seconds>(player.keepGiftOpensAt - now, 0) : -1;
}

Routes rewardRoutes() {
    return {{"signin", greetings}, {"i10", claimGreeting}, {"checkin", checkIns}, {"i4", makeUpDay},
            {"i5", claimWeek},     {"tgift", keepGift},    {"i8", claimKeepGift}, {"g5", redeemCode}};
}

}  // namespace standin
