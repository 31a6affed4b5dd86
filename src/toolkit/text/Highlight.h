#pragma once

#include "toolkit/text/TextSc.h"

/// Spans between markers. The markers of a span disappear; one without a partner, which players can type,
/// does no harm. Each function returns the label it was given.
namespace Func {

struct Markers {
    char32_t start, end;
};
inline constexpr Markers kBraces{U'{', U'}'};
inline constexpr Markers kSquareBrackets{U'[', U']'};

/// Formats the first ten spans; later ones only lose their markers.
Label fmtTxtWithSpecialChar2(Label label, Markers markers, const TextFormat& format);

/// The usual case: spans in braces take a colour.
inline Label highlight(Label label, Colour colour) {
    return fmtTxtWithSpecialChar2(std::move(label), kBraces, {.colour = colour});
}

struct SpanStyle {
    Markers markers;
    TextFormat format;
};

/// Formats every span of the first style, then every span of the second.
Label fmtTxtWithSquareBrackets4(Label label, const SpanStyle& first, const SpanStyle& second);

}  // namespace Func
