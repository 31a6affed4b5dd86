/*
 * Draws a row or column of stars in which the first ones are lit and the rest unlit.
 * `getStarIconById` does the work; the other functions fix its style and a count of five. The
 * small column uses the small row's pictures and differs only in its pitch.
 */
#include "toolkit/views/Stars.h"

#include "toolkit/assets/FuncRes.h"

namespace FuncGame {
namespace {

constexpr int kStarsPerTier = 5;

Point pitchOf(StarStyle style) {
    if (style == StarStyle::BigRow) return {27, 0};
    return style == StarStyle::SmallRow ? Point{19, 0} : Point{0, 19};
}

}  // namespace

View getStarIconById(StarStyle style, const Value& level, int count) {
    // A negative level counts as 0, which shows unlit stars of the first tier.
    const int stars = std::max(level.toInt(), 0);
    // Level 7 is tier 6 / 5 + 1 = 2 with 7 - 5 = 2 lit stars. Level 10 stays in tier 2 with all
    // five lit.
    const int tier = stars == 0 ? 1 : (stars - 1) / kStarsPerTier + 1;
    const int litCount = stars - (tier - 1) * kStarsPerTier;
    const std::string family = style == StarStyle::BigRow ? "icon.iconstar" : "icon.iconstars";
    const std::string lit = family + std::to_string(tier), unlit = family + "g" + std::to_string(tier);

    View view = makeView();
    for (int star = 0; star < count; ++star) {
        view->add(FuncRes::getResByName(star < litCount ? lit : unlit), pitchOf(style) * star);
    }
    return view;
}

View getStarBigById(const Value& level) {
    return getStarIconById(StarStyle::BigRow, level, kStarsPerTier);
}

View getStarSmallById(const Value& level) {
    return getStarIconById(StarStyle::SmallRow, level, kStarsPerTier);
}

View getStarSmallShuById(const Value& level) {
    return getStarIconById(StarStyle::SmallColumn, level, kStarsPerTier);
}

}  // namespace FuncGame
