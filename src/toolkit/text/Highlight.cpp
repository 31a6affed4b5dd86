#include "toolkit/text/Highlight.h"

#include <limits>
#include <optional>

namespace {

constexpr int kMaxHighlights = 10;

/// What becomes of a start marker that no end marker follows: it goes, or it and the rest stay as typed.
enum class Unmatched { Erase, Keep };

struct Span {
    std::size_t begin, end;
};

/// Where the markers stand, and the spans between them counted in the text without the markers.
struct Marking {
    std::vector<std::size_t> markers;
    std::vector<Span> spans;
};

/// One pass over the text, so that no text, however many markers it holds, takes long.
Marking findSpans(const std::u32string& text, Func::Markers markers, Unmatched unmatched) {
    const std::size_t lastEnd = text.rfind(markers.end);
    Marking found;
    std::optional<std::size_t> open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t shown = at - found.markers.size();
        if (open && text[at] == markers.end) {
            found.spans.push_back({*std::exchange(open, std::nullopt), shown});
        } else if (!open && text[at] == markers.start) {
            const bool closes = lastEnd != std::u32string::npos && lastEnd > at;
            if (closes) {
                open = shown;
            } else if (unmatched == Unmatched::Keep) {
                break;
            }
        } else {
            continue;
        }
        found.markers.push_back(at);
    }
    return found;
}

void highlightSpans(TextSc& label, Func::Markers markers, Unmatched unmatched, const TextFormat& format,
                    std::size_t most) {
    const Marking marking = findSpans(label.characters(), markers, unmatched);
    label.eraseAt(marking.markers);
    for (std::size_t i = 0; i < std::min(most, marking.spans.size()); ++i) {
        label.formatRange(marking.spans[i].begin, marking.spans[i].end, format);
    }
}

}  // namespace

Label Func::fmtTxtWithSpecialChar2(Label label, Markers markers, const TextFormat& format) {
    highlightSpans(*label, markers, Unmatched::Erase, format, kMaxHighlights);
    return label;
}

Label Func::fmtTxtWithSquareBrackets4(Label label, const SpanStyle& first, const SpanStyle& second) {
    for (const auto& [markers, format] : {first, second}) {
        highlightSpans(*label, markers, Unmatched::Keep, format, std::numeric_limits<std::size_t>::max());
    }
    return label;
}
