#include "toolkit/text/Highlight.h"

namespace {

constexpr std::size_t kNowhere = std::u32string::npos;
constexpr int kMaxHighlights = 10;

/// Returns where the span now ends.
std::size_t unmark(TextSc& label, std::size_t start, std::size_t end, const TextFormat& format) {
    label.formatRange(start + 1, end, format);
    label.eraseRange(end, end + 1);
    label.eraseRange(start, start + 1);
    return end - 1;
}

/// Where the next span at or after `from` has its two markers.
std::pair<std::size_t, std::size_t> findSpan(const TextSc& label, Func::Markers markers, std::size_t from) {
    const std::u32string text = label.characters();
    const std::size_t start = text.find(markers.start, from);
    return {start, start == kNowhere ? kNowhere : text.find(markers.end, start + 1)};
}

}  // namespace

Label Func::fmtTxtWithSpecialChar2(Label label, Markers markers, const TextFormat& format) {
    for (std::size_t from = 0, count = 0;; ++count) {
        const auto [start, end] = findSpan(*label, markers, from);
        if (start == kNowhere) return label;
        if (end == kNowhere) {
            label->eraseRange(start, start + 1);
        } else {
            from = unmark(*label, start, end, count < kMaxHighlights ? format : TextFormat{});
        }
    }
}

Label Func::fmtTxtWithSquareBrackets4(Label label, const SpanStyle& first, const SpanStyle& second) {
    for (const auto& [markers, format] : {first, second}) {
        for (auto span = findSpan(*label, markers, 0); span.second != kNowhere;) {
            span = findSpan(*label, markers, unmark(*label, span.first, span.second, format));
        }
    }
    return label;
}
