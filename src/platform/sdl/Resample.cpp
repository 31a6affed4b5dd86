#include "platform/sdl/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;
constexpr std::int64_t kFixedOne = 1 << kFractionBits;

/// The two neighbouring source pixels along one axis, and the weight of the second.
struct Tap {
    int first, second;
    unsigned weight;
};

std::vector<Tap> tapsAlong(int count, double scale, double offset, int sourceCount) {
    std::vector<Tap> taps(count);
    for (int index = 0; index < count; ++index) {
        const double at = std::clamp((index + 0.5 - offset) / scale - 0.5, 0.0, sourceCount - 1.0);
        const int first = static_cast<int>(at);
        taps[index] = {first, std::min(first + 1, sourceCount - 1),
                       static_cast<unsigned>((at - first) * 256)};
    }
    return taps;
}

Image interpolated(const Image& source, const Transform& placing, int width, int height) {
    const std::vector<Tap> columns = tapsAlong(width, placing.a, placing.tx, source.width);
    const std::vector<Tap> rows = tapsAlong(height, placing.d, placing.ty, source.height);
    const auto [leftmost, rightmost] = std::minmax(
        {columns.front().first, columns.front().second, columns.back().first, columns.back().second});
    Image result(width, height);
    Image between(source.width, 1);
    Pixel* line = between.row(0);
    for (int y = 0; y < height; ++y) {
        const Pixel *upper = source.row(rows[y].first), *lower = source.row(rows[y].second);
        const unsigned weight = rows[y].weight;
        for (int x = leftmost; x <= rightmost; ++x) {
            line[x] = mix(upper[x], lower[x], weight);
        }
        Pixel* out = result.row(y);
        for (const Tap& column : columns) {
            *out++ = mix(line[column.first], line[column.second], column.weight);
        }
    }
    return result;
}

/// Beyond the edge lies the edge's colour, fully transparent.
Pixel pixelOrClear(const Image& source, int x, int y) {
    const int insideX = std::clamp(x, 0, source.width - 1), insideY = std::clamp(y, 0, source.height - 1);
    const Pixel pixel = source.row(insideY)[insideX];
    return insideX == x && insideY == y ? pixel : pixel & kColourBits;
}

/// `u` and `v` are in fixed point, with all four neighbours within the source.
Pixel sampleWithin(const Image& source, std::int64_t u, std::int64_t v) {
    const int x = static_cast<int>(u >> kFractionBits), y = static_cast<int>(v >> kFractionBits);
    const Pixel *upper = source.row(y) + x, *lower = upper + source.width;
    if (((upper[0] | upper[1] | lower[0] | lower[1]) & kAlphaBits) == 0) return 0;
    const unsigned across = u >> (kFractionBits - 8) & 0xFF, down = v >> (kFractionBits - 8) & 0xFF;
    return mix(mix(upper[0], upper[1], across), mix(lower[0], lower[1], across), down);
}

/// `u` and `v` are in fixed point, at most one pixel beyond the edge.
Pixel sampleAtEdge(const Image& source, std::int64_t u, std::int64_t v) {
    const int x = static_cast<int>(u >> kFractionBits), y = static_cast<int>(v >> kFractionBits);
    const unsigned across = u >> (kFractionBits - 8) & 0xFF, down = v >> (kFractionBits - 8) & 0xFF;
    return mix(mix(pixelOrClear(source, x, y), pixelOrClear(source, x + 1, y), across),
               mix(pixelOrClear(source, x, y + 1), pixelOrClear(source, x + 1, y + 1), across), down);
}

/// Whole columns of a row, `[first, last)`.
struct Columns {
    int first = 0, last = 0;

    Columns within(const Columns& other) const {
        const int start = std::max(first, other.first);
        return {start, std::max(start, std::min(last, other.last))};
    }
};

std::int64_t flooredQuotient(std::int64_t dividend, std::int64_t divisor) {
    return dividend / divisor - (dividend % divisor < 0);
}

/// The columns `x` of a row of `count` where `low <= start + step * x < high`.
Columns columnsWhere(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int count) {
    if (step == 0) return low <= start && start < high ? Columns{0, count} : Columns{};
    // Where the coordinate falls along the row, `high` bounds the first column and `low` the last.
    const std::int64_t first =
        step > 0 ? -flooredQuotient(start - low, step) : flooredQuotient(start - high, -step) + 1;
    const std::int64_t last =
        step > 0 ? -flooredQuotient(start - high, step) : flooredQuotient(start - low, -step) + 1;
    const auto clamped = [&](std::int64_t column) {
        return static_cast<int>(std::clamp<std::int64_t>(column, 0, count));
    };
    return Columns{clamped(first), clamped(last)}.within({0, count});
}

/// Whatever is not a number or absurdly far ends up well outside any picture.
std::int64_t fixedPoint(double number) {
    constexpr double kFarAway = 1e8;
    return static_cast<std::int64_t>((std::abs(number) < kFarAway ? number : kFarAway) * kOne);
}

}  // namespace

Image stretched(const Image& source, const Transform& placing, int width, int height) {
    // Below half size, interpolation would skip pixels; halving first takes them all in.
    const auto reduced = [](int length, double scale) {
        return std::abs(scale) < 0.5 ? (length + 1) / 2 : length;
    };
    const int reducedWidth = reduced(source.width, placing.a),
              reducedHeight = reduced(source.height, placing.d);
    if (reducedWidth == source.width && reducedHeight == source.height) {
        return interpolated(source, placing, width, height);
    }
    const Transform halving{.a = 1.0 * reducedWidth / source.width, .d = 1.0 * reducedHeight / source.height};
    Image half = interpolated(source, halving, reducedWidth, reducedHeight);
    half.bleedColours();
    return stretched(half, placing * Transform{.a = 1 / halving.a, .d = 1 / halving.d}, width, height);
}

Image warped(const Image& source, const Transform& placing, const Rect& part) {
    constexpr Point kCentre{0.5, 0.5};
    const Point step = placing.unapply({1, 0}) - placing.unapply({0, 0});
    const std::int64_t stepU = fixedPoint(step.x), stepV = fixedPoint(step.y);
    const int left = static_cast<int>(part.x), top = static_cast<int>(part.y);
    const int width = static_cast<int>(part.width), height = static_cast<int>(part.height);
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        // Each row starts where the whole one does, so that a part's pixels are the whole's.
        const Point start = placing.unapply(Point{0, 1.0 * (top + y)} + kCentre) - kCentre;
        const std::int64_t u = fixedPoint(start.x) + stepU * left, v = fixedPoint(start.y) + stepV * left;
        // Outside `drawn` the row samples nothing; inside `inner` all four neighbours of a sample are there.
        const Columns drawn =
            columnsWhere(u, stepU, -kFixedOne, source.width * kFixedOne, width)
                .within(columnsWhere(v, stepV, -kFixedOne, source.height * kFixedOne, width));
        const Columns inner = columnsWhere(u, stepU, 0, (source.width - 1) * kFixedOne, width)
                                  .within(columnsWhere(v, stepV, 0, (source.height - 1) * kFixedOne, width))
                                  .within(drawn);
        Pixel* out = result.row(y);
        const auto fill = [&](int from, int to, auto sampler) {
            for (int x = from; x < to; ++x) {
                out[x] = sampler(source, u + stepU * x, v + stepV * x);
            }
        };
        if (inner.first == inner.last) {
            fill(drawn.first, drawn.last, sampleAtEdge);
            continue;
        }
        fill(drawn.first, inner.first, sampleAtEdge);
        fill(inner.first, inner.last, sampleWithin);
        fill(inner.last, drawn.last, sampleAtEdge);
    }
    return result;
}
