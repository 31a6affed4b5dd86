#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

class RootBase;

/// Progress bars. A `pair` is a text such as "30/120"; without a maximum above 0 the bar is empty.
namespace FuncGame {

View getCardInfoExp(const Value& pair);
/// Captioned with the percentage.
View getBossHp(const Value& pair);
/// Always full.
View getGuildBossHp(const Value& text);
/// `pair` counts what is used; the bar shows what remains.
View getRobNum(const Value& pair);
View getTrain(const Value& pair, const Value& gain = {});
/// `levelAndGrade` is a text such as "12,3".
View getFightHp(const RootBase& rt, const Value& pair, const Value& name, const Value& levelAndGrade);

}  // namespace FuncGame
