#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

class RootBase;

/// Amounts are written in full, as they came.
namespace FuncGame {

/// The pieces of the info bar. `experience` is a text such as "30/120".
View getGold(const Value& amount);
View getSilver(const Value& amount);
View getHealth(int now, int max);
View getInfo(const Value& level, const Value& experience, const Value& vip, const Value& name,
             const Value& honour);
View getVip(const Value& level);

/// A small icon with the amount beside it.
View getGoldm(const Value& amount, int textSize = 20);
View getSilverm(const Value& amount, int textSize = 20);
View getHealthm(const Value& now, const Value& max);

/// The amount on a plate.
View getGoldBar(const Value& amount);
View getSilverBar(const Value& amount);
View getCoinm(const RootBase& rt, const Value& amount);

/// The red notification badge.
View getRedTipSmall(const Value& text);

}  // namespace FuncGame
