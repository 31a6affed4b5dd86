/*
 * Reduces a value and its maximum to one share, which draw turns into a picture width.
 */
#include "toolkit/views/Fill.h"

#include "toolkit/assets/FuncRes.h"

namespace {

/// By then every bar has left the screen.
constexpr double kLargestRatio = 16;

}  // namespace

// hasMaximum must stay declared before share, whose initialiser reads it to avoid dividing by
// zero.
Fill::Fill(double current, double maximum)
    : hasMaximum(maximum > 0),
      share(hasMaximum && current > 0 ? std::min(current / maximum, kLargestRatio) : 0) {}

Fill Fill::ofPair(const Value& pair) {
    const Value parts = pair.split('/');
    return {parts[0].toNumber(), parts[1].toNumber()};
}

void Fill::draw(Container& view, std::string_view picture, Point place, double fullWidth) const {
    if (share > 0) view.add(FuncRes::getResByName(picture), place).setWidth(fullWidth * share);
}
