#pragma once

// What each file of answers offers: its routes, and what the common keys report of its area.

#include "standin/answers/Call.h"

namespace standin {

Routes homeRoutes();
Routes storyRoutes();

Routes teamRoutes();
Wire teamBar(const Player& player);

Routes improvementRoutes();
Routes storehouseRoutes();

Routes marketRoutes();
constexpr int kFiveDrawDiscount = 8;  // tenths of the price, on the rare tier

Routes campaignRoutes();
Wire actDescriptions();
int furthestAct(const Player& player);

Routes staminaRoutes();
bool mealServed(const Player& player, Seconds now);

Routes contestRoutes();
Routes plunderRoutes();

Routes guildRoutes();
void admitWaitingApplicant(Call& call);

Routes guildWarRoutes();
bool flagWarCalls(const Guild& guild, Seconds now);

Routes palaceRoutes();
int readyBuildings(const Player& player, Seconds now);

Routes rewardRoutes();
Seconds keepGiftCountdown(const Player& player, Seconds now);  // -1: no gift is left

Routes taskRoutes();
int claimableTasks(const Player& player);

Routes socialRoutes();
// Gives the player the name that the request carries; `label` names it in a refusal.
void takeName(Call& call, const std::string& label);

Routes paymentRoutes();
bool topUpAwardDue(const Player& player);

}  // namespace standin
