#pragma once

#include "platform/io/Value.h"
#include "toolkit/MC.h"

/// Numbers drawn with digit pictures.
namespace FuncNum {

/// A set of digit pictures, and the distance between the left edges of two neighbours.
struct Digits {
    int style;
    double pitch;
};

inline constexpr Digits kBigCount{1, 15};
inline constexpr Digits kDropCount{1, 14};
inline constexpr Digits kSmallCount{2, 14};
inline constexpr Digits kLevel{3, 20};
inline constexpr Digits kDamage{5, 22};
inline constexpr Digits kVip{6, 12};

/// A row that starts at `place`, and one that ends there. A character that is no digit leaves a gap.
View getNumsL(Digits digits, const Value& number, Point place = {});
View getNumsR(Digits digits, const Value& number, Point place = {});

}  // namespace FuncNum
