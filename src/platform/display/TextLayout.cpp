#include "platform/display/TextLayout.h"

#include <optional>

#include <linebreak.h>

#include "platform/display/Clusters.h"
#include "platform/display/Fonts.h"

namespace {

constexpr double kOutlineRoom = 2;
/// Sums of advances are not exact, and a line that just fits must not wrap.
constexpr double kTolerance = 0.5;

bool isLineEnd(char32_t character) {
    return character == U'\n' || character == U'\r';
}

bool isBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

/// Marks that may not start a line, and marks that may not end one.
constexpr std::u32string_view kClosing = U"，。！？、；：）』」》〉】〕〗〙〛｝］”’…‥·,.!?;:)]}%";
constexpr std::u32string_view kOpening = U"（『「《〈【〔〖〘〚｛［“‘([{";
constexpr std::u32string_view kHalfInked = U"，。、）』」》〉】〕〗〙〛｝］";

bool isAmong(char32_t character, std::u32string_view marks) {
    return marks.find(character) != marks.npos;
}

std::u32string charactersOf(const StyledText& text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (const StyledCharacter& styled : text) {
        characters += styled.character;
    }
    return characters;
}

/// The line breaker aborts on regional indicators and on U+FFFF; an ideograph breaks as they should.
utf32_t breakableStandIn(char32_t character) {
    const bool aborts = (character >= 0x1F1E6 && character <= 0x1F1FF) || character == 0xFFFF;
    return aborts ? U'一' : character;
}

/// For each character, whether a line may or must end after it; never inside a cluster.
std::vector<char> findBreaks(const std::u32string& characters, const std::vector<bool>& clusterStarts) {
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
    std::vector<utf32_t> codes(characters.size());
    std::ranges::transform(characters, codes.begin(), breakableStandIn);
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        if (!clusterStarts[i + 1] && breaks[i] == LINEBREAK_ALLOWBREAK) breaks[i] = LINEBREAK_NOBREAK;
    }
    return breaks;
}

/// How far a cluster moves the pen, as a fraction of the font size; none for one that draws nothing.
std::optional<double> advanceOf(std::u32string_view cluster, Fonts& fonts) {
    if (cluster.front() < U' ' || std::ranges::all_of(cluster, isDefaultIgnorable)) return std::nullopt;
    return fonts.advance(cluster);
}

std::size_t clusterEnd(const std::vector<bool>& clusterStarts, std::size_t start) {
    std::size_t end = start + 1;
    while (end < clusterStarts.size() && !clusterStarts[end]) {
        ++end;
    }
    return end;
}

class Typesetter {
public:
    Typesetter(const StyledText& text, const Paragraph& paragraph, Fonts& fonts)
        : text(text),
          paragraph(paragraph),
          fonts(fonts),
          characters(charactersOf(text)),
          clusterStarts(findClusterStarts(characters)),
          breaks(findBreaks(characters, clusterStarts)),
          advances(measure()) {}

    TextBlock run() && {
        double top = kTextGutter;
        for (std::size_t begin = 0; begin < text.size();) {
            const std::size_t end = lineEnd(begin);
            const int size = largestSize(begin, end);
            if (begin > 0 && top + size > paragraph.box.height) {
                block.cutOff = std::any_of(text.begin() + begin, text.end(),
                                           [](auto rest) { return !isBlank(rest.character); });
                break;
            }
            setLine(begin, end, top + size * kBaseline);
            top += size * kLineHeight + paragraph.leading;
            begin = end;
        }
        return std::move(block);
    }

private:
    std::u32string_view clusterAt(std::size_t start) const {
        return std::u32string_view(characters).substr(start, clusterEnd(clusterStarts, start) - start);
    }

    /// How far each cluster moves the pen, without the letter spacing, at the index where it starts; every
    /// other index, and a cluster that draws nothing, has none.
    std::vector<std::optional<double>> measure() const {
        std::vector<std::optional<double>> widths(characters.size());
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (!clusterStarts[i]) continue;
            if (const auto advance = advanceOf(clusterAt(i), fonts)) widths[i] = *advance * text[i].size;
        }
        return widths;
    }

    double advance(std::size_t index) const {
        return advances[index] ? *advances[index] + paragraph.letterSpacing : 0;
    }

    /// A full-width closing mark draws in the half next to what it closes, so at the end of a line it may
    /// give up the other half rather than go down alone with the character before it.
    double squeezable(std::size_t index) const {
        return isAmong(characters[index], kHalfInked) ? advances[index].value_or(0) / 2 : 0;
    }

    std::size_t lineEnd(std::size_t begin) const {
        double width = -paragraph.letterSpacing;
        std::size_t lastChance = begin;
        for (std::size_t i = begin; i < text.size(); ++i) {
            width += advance(i);
            const bool overflows =
                width - squeezable(i) > paragraph.box.width + kTolerance && text[i].character > U' ';
            if (paragraph.wordWrap && overflows && i > begin)
                return lastChance > begin ? lastChance : forcedEnd(begin, i);
            if (breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
            if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
        }
        return text.size();
    }

    /// Where to cut a line that no break opportunity lets fit: as late as fits, between clusters, with no
    /// closing mark to start the next line nor an opening one to end this. Failing that, between clusters.
    std::size_t forcedEnd(std::size_t begin, std::size_t overflow) const {
        std::size_t betweenClusters = begin;
        for (std::size_t end = overflow; end > begin; --end) {
            if (!clusterStarts[end]) continue;
            if (!isAmong(characters[end], kClosing) && !isAmong(characters[end - 1], kOpening)) return end;
            if (betweenClusters == begin) betweenClusters = end;
        }
        return betweenClusters > begin ? betweenClusters : clusterEnd(clusterStarts, begin);
    }

    int largestSize(std::size_t begin, std::size_t end) const {
        return std::ranges::max_element(text.begin() + begin, text.begin() + end, {}, &StyledCharacter::size)
            ->size;
    }

    double lineStart(std::size_t begin, std::size_t end) const {
        while (end > begin && (isLineEnd(text[end - 1].character) || text[end - 1].character == U' ')) {
            --end;
        }
        double spare = paragraph.box.width + paragraph.letterSpacing;
        for (std::size_t i = begin; i < end; ++i) {
            spare -= advance(i);
        }
        if (paragraph.align == Align::Left) return 0;
        return std::max(paragraph.align == Align::Center ? spare / 2 : spare, 0.0);
    }

    void setLine(std::size_t begin, std::size_t end, double baseline) {
        double x = lineStart(begin, end);
        for (std::size_t i = begin; i < end && x < paragraph.box.width; x += advance(i), ++i) {
            const auto& [character, size, colour] = text[i];
            if (!advances[i] || isBlank(character)) continue;
            const double width = *advances[i];
            // No line is narrow enough for it, and it is drawn whole, past the box.
            if (width > paragraph.box.width + kTolerance) block.cutOff = true;
            block.glyphs.push_back({std::u32string(clusterAt(i)), {x, baseline}, size, colour});
            block.bounds =
                block.bounds.united({x - kOutlineRoom, baseline - size * kBaseline - kOutlineRoom,
                                     width + 2 * kOutlineRoom, size * kLineHeight + 2 * kOutlineRoom});
        }
    }

    const StyledText& text;
    const Paragraph& paragraph;
    Fonts& fonts;
    const std::u32string characters;
    const std::vector<bool> clusterStarts;
    const std::vector<char> breaks;
    const std::vector<std::optional<double>> advances;
    TextBlock block;
};

}  // namespace

TextBlock layOutText(const StyledText& text, const Paragraph& paragraph, Fonts& fonts) {
    return text.empty() ? TextBlock{} : Typesetter(text, paragraph, fonts).run();
}

double lineWidth(std::u32string_view text, int size, Fonts& fonts) {
    const std::vector<bool> clusterStarts = findClusterStarts(text);
    double width = 0;
    for (std::size_t start = 0; start < text.size(); start = clusterEnd(clusterStarts, start)) {
        width +=
            advanceOf(text.substr(start, clusterEnd(clusterStarts, start) - start), fonts).value_or(0) * size;
    }
    return width;
}
