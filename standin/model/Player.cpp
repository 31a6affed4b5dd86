/*
 * Keeps the rules by which a player's holdings, level, stamina and days change. Values such as the
 * VIP level, the stamina limit and the power are computed on demand from the stored fields and the
 * catalogue, so they need no updating. Changes pass through pay, receive, send and catchUp, which
 * keep the counters, ids and limits consistent.
 */
#include "standin/model/Player.h"

#include <algorithm>

#include "standin/model/Catalogue.h"
#include "standin/model/Refusal.h"

namespace standin {
namespace {

constexpr int kTopLevel = 99;
constexpr std::size_t kMailKept = 20;
constexpr int kCheckInDaysKept = 14;
constexpr const char* kNoSuchCard = "没有找到这张卡牌。";

void beginDay(Player& player, const Date& date) {
    // The day of the month tells how far back the month began. On the 5th, a last visit 4 days ago
    // was on the 1st and counts as the same month; 5 days ago was the month before. This must be
    // read before today is replaced below.
    const bool sameMonth = date.dayNumber - player.today.dayNumber < date.day;
    player.greetings = std::min(sameMonth ? player.greetings + 1 : 1, date.daysInMonth);
    // Assigning a fresh Today clears all the daily counters at once, including any added to the
    // struct later.
    player.today = {.dayNumber = date.dayNumber};
    player.checkIns.insert(date.dayNumber);
    // Fourteen days remain, today included: on day 100, days 87 to 100 are kept.
    std::erase_if(player.checkIns, [&](int day) { return day <= date.dayNumber - kCheckInDaysKept; });
}

void spend(Amount& held, Amount price, const std::string& name) {
    require(held >= price, name + "不足！");
    held -= price;
}

}  // namespace

std::vector<int> TeamSlot::cards() const {
    std::vector<int> ids{character};
    ids.insert(ids.end(), equipment.begin(), equipment.end());
    ids.insert(ids.end(), skills.begin(), skills.end());
    // Empty places are dropped, as looking up card 0 in memberStats would be refused.
    std::erase(ids, 0);
    return ids;
}

int Player::vip() const {
    return stepsReached(catalogue().vipThresholds, toppedUp);
}

int Player::maxStamina() const {
    return 60 + 2 * (level - 1);
}

Amount Player::experienceToLevelUp() const {
    // Level 1 asks for 60 and level 2 for 140.
    return Amount{10} * level * (level + 5);
}

int Player::unlockedSlots() const {
    return stepsReached(catalogue().unlocks.teamSlots, level);
}

Amount Player::held(int item) const {
    return items.contains(item) ? items.at(item) : 0;
}

Card& Player::card(int cardId) {
    return requireById(cards, cardId, kNoSuchCard);
}

const Card& Player::card(int cardId) const {
    return requireById(cards, cardId, kNoSuchCard);
}

bool Player::inUse(const Card& card) const {
    return std::ranges::any_of(team, [&](const TeamSlot& slot) {
        return slot.character == card.id || std::ranges::count(slot.equipment, card.id) > 0 ||
               std::ranges::count(slot.skills, card.id) > 0;
    });
}

Stats Player::memberStats(const TeamSlot& slot) const {
    Stats sum{};
    for (const int cardId : slot.cards()) {
        sum = sum + card(cardId).totalStats();
    }
    return sum;
}

int Player::power() const {
    int sum = 0;
    for (const TeamSlot& slot : team) {
        sum += powerOf(memberStats(slot));
    }
    return sum;
}

void Player::catchUp(Seconds now) {
    // A clock that has gone backwards regrows nothing.
    const Seconds regrown = std::max<Seconds>(now - staminaCountedAt, 0) / kStaminaPeriod;
    stamina = static_cast<int>(std::min<Seconds>(stamina + regrown, maxStamina()));
    // Only whole periods are taken off the clock. With 12 minutes gone, 2 points regrow and the
    // remaining 2 minutes count towards the next one. At full stamina the clock restarts from now,
    // so time spent full earns nothing later.
    staminaCountedAt = stamina == maxStamina() ? now : staminaCountedAt + regrown * kStaminaPeriod;
    if (const Date date(now); date.dayNumber != today.dayNumber) beginDay(*this, date);
}

// Amounts are taken one after another, so a refusal at the tokens comes after gold and silver were
// deducted; the caller relies on a Refusal undoing the request. Cards and experience in a price
// are not looked at.
void Player::pay(const Bundle& price) {
    spend(gold, price.gold, "金币");
    spend(silver, price.silver, "银币");
    spend(tokens, price.tokens, "绿头牌");
    for (const auto& [item, count] : price.items) {
        spend(items[item], count, catalogue().item(item).name);
        // An item used up leaves the map, so that no entry with a count of zero stays behind after
        // paying.
        if (items[item] == 0) items.erase(item);
    }
}

void Player::receive(const Bundle& gift) {
    gold += gift.gold;
    silver += gift.silver;
    tokens += gift.tokens;
    for (const auto& [item, count] : gift.items) {
        items[item] += count;
    }
    for (const Card& given : gift.cards) {
        // The given card's own id is overwritten by the player's next one. Growing the vector can
        // invalidate references obtained from card().
        cards.emplace_back(given).id = ++lastCardId;
    }
    // One gift can bring several levels. At level 1, 250 experience pays 60 and then 140, which
    // leaves 50 at level 3. Each step refills stamina to the new level's limit.
    for (experience += gift.experience; level < kTopLevel && experience >= experienceToLevelUp();) {
        experience -= experienceToLevelUp();
        ++level;
        stamina = maxStamina();
    }
    // This matters at the top level, where experience would otherwise pile up without end.
    experience = std::min(experience, experienceToLevelUp());
}

void Player::send(Mail letter, Seconds now) {
    letter.id = mail.empty() ? 1 : mail.front().id + 1;
    letter.sentAt = now;
    mail.insert(mail.begin(), std::move(letter));
    // At most one letter goes per call, and an oldest letter with an unclaimed attachment stays,
    // so the box can hold more than the limit.
    if (mail.size() > kMailKept && !mail.back().claimable()) mail.pop_back();
}

}  // namespace standin
