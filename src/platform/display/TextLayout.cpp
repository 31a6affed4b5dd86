#include "platform/display/TextLayout.h"

#include <linebreak.h>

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

/// For each character, whether a line may or must end after it.
std::vector<char> findBreaks(const StyledText& text) {
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
    std::vector<utf32_t> characters;
    characters.reserve(text.size());
    for (const StyledCharacter& styled : text) {
        characters.push_back(styled.character);
    }
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
    return breaks;
}

class Typesetter {
public:
    Typesetter(const StyledText& text, const Paragraph& paragraph, Fonts& fonts)
        : text(text), paragraph(paragraph), fonts(fonts), breaks(findBreaks(text)) {}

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
    double advance(std::size_t index) const {
        const auto& [character, size, colour] = text[index];
        return character < U' ' ? 0 : fonts.advance(character) * size + paragraph.letterSpacing;
    }

    std::size_t lineEnd(std::size_t begin) const {
        double width = -paragraph.letterSpacing;
        std::size_t lastChance = begin;
        for (std::size_t i = begin; i < text.size(); ++i) {
            width += advance(i);
            const bool overflows = width > paragraph.box.width + kTolerance && text[i].character > U' ';
            if (paragraph.wordWrap && overflows && i > begin) return lastChance > begin ? lastChance : i;
            if (breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
            if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
        }
        return text.size();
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
            if (isBlank(character)) continue;
            block.glyphs.push_back({character, {x, baseline}, size, colour});
            block.bounds = block.bounds.united({x - kOutlineRoom, baseline - size * kBaseline - kOutlineRoom,
                                                fonts.advance(character) * size + 2 * kOutlineRoom,
                                                size * kLineHeight + 2 * kOutlineRoom});
        }
    }

    const StyledText& text;
    const Paragraph& paragraph;
    Fonts& fonts;
    const std::vector<char> breaks;
    TextBlock block;
};

}  // namespace

TextBlock layOutText(const StyledText& text, const Paragraph& paragraph, Fonts& fonts) {
    return text.empty() ? TextBlock{} : Typesetter(text, paragraph, fonts).run();
}
