#include "standin/answers/Areas.h"

namespace standin {
namespace {

constexpr int kLunchHour = 12;
constexpr int kDinnerHour = 18;

int hourOf(Seconds now) {
    return static_cast<int>(Date(now).timeOfDay / kHour);
}

// As the profile's list of privileges tells them.
int purchasesAllowed(int vip) {
    return vip < 2 ? 4 : vip + 4;
}

Amount refillGold(const Player& player) {
    return 20 + 10 * player.today.count(Deed::BuyStamina);
}

void offers(Call& call) {
    const Player& player = call.player;
    call.reply.set("power", {{"n1", player.today.count(Deed::BuyStamina)},
                             {"n2", purchasesAllowed(player.vip())},
                             {"n3", purchasesAllowed(player.vip() + 1)},
                             {"v", player.vip()},
                             {"ts", Wire::List{Wire{{"i", 1}, {"g", refillGold(player)}}}}});
}

void refill(Call& call, const std::string& verdict) {
    call.player.stamina = call.player.maxStamina();
    offers(call);
    call.toast(verdict);
}

void buy(Call& call) {
    Player& player = call.player;
    require(player.stamina < player.maxStamina(), "体力已满，不用购买！");
    require(player.today.count(Deed::BuyStamina) < purchasesAllowed(player.vip()), "今天的购买次数已用完。");
    player.pay({.gold = refillGold(player)});
    call.did(Deed::BuyStamina);
    refill(call, "购买成功，体力已补满。");
}

void eatMeal(Call& call) {
    require(mealServed(call.player, call.now), "现在还不是赏赐莲子羹的时辰。");
    call.player.today.mealsEaten.insert(hourOf(call.now));
    refill(call, "谢太后赏赐，体力已恢复。");
}

}  // namespace

bool mealServed(const Player& player, Seconds now) {
    const int hour = hourOf(now);
    return (hour == kLunchHour || hour == kDinnerHour) && !player.today.mealsEaten.contains(hour);
}

Routes staminaRoutes() {
    return {{"power", offers}, {"g3", buy}, {"g6", eatMeal}};
}

}  // namespace standin
