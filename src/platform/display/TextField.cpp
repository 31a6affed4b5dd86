/*
 * Holds styled characters and lays them out on demand. Edits change the content or the paragraph
 * and end in `contentChanged`, which discards the cached block; the next call that needs it, from
 * drawing or measuring, builds it anew. Several edits in a row therefore cost one layout.
 */
#include "platform/display/TextField.h"

#include "platform/Runtime.h"
#include "platform/io/Utf8.h"

namespace {

// Keeps the low 24 bits of a colour and clears whatever is above them.
constexpr Colour kRgb = 0xFFFFFF;
/// Far more than any box shows; it bounds the work that a server's text can cause.
constexpr std::size_t kMaxCharacters = 4096;

}  // namespace

std::string TextField::text() const {
    return Utf8::encode(characters());
}

std::u32string TextField::characters() const {
    std::u32string result;
    result.reserve(content.size());
    for (const StyledCharacter& styled : content) {
        result += styled.character;
    }
    return result;
}

void TextField::replaceText(std::string_view text, int size, Colour colour) {
    const std::u32string decoded = Utf8::decode(text);
    content.resize(std::min(decoded.size(), kMaxCharacters));
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = {decoded[i], size, colour & kRgb};
    }
    contentChanged();
}

// Positions must rise strictly, as a repeated one would block those after it; ones past the end
// are ignored. Erasing 1 and 3 from "abcde" moves c to 1 and e to 2, then cuts the length to 3.
void TextField::eraseAt(std::span<const std::size_t> positions) {
    if (positions.empty()) return;
    std::size_t kept = std::min(positions.front(), content.size());
    for (std::size_t at = kept, next = 0; at < content.size(); ++at) {
        if (next < positions.size() && positions[next] == at) {
            ++next;
        } else {
            content[kept++] = content[at];
        }
    }
    content.resize(kept);
    contentChanged();
}

void TextField::formatRange(std::size_t begin, std::size_t end, const TextFormat& format) {
    for (std::size_t i = begin; i < std::min(end, content.size()); ++i) {
        content[i].colour = format.colour.value_or(content[i].colour) & kRgb;
        content[i].size = format.size.value_or(content[i].size);
    }
    contentChanged();
}

void TextField::setParagraphFormat(const Paragraph& format) {
    paragraph = format;
    contentChanged();
}

// The reference is to the cache itself, which the next change empties; copy the pointer to keep a
// block.
const std::shared_ptr<const TextBlock>& TextField::block() const {
    if (!laidOut)
        laidOut = std::make_shared<TextBlock>(layOutText(content, paragraph, Runtime::current().fonts));
    return laidOut;
}

void TextField::draw(DrawList& list, const DrawState& state) const {
    if (block()->glyphs.empty()) return;
    // `block()` above has filled `laidOut`. The command shares ownership, so a listed block
    // outlives later edits.
    list.push_back({.text = laidOut,
                    .area = laidOut->bounds,
                    .transform = state.transform,
                    .clip = state.clip,
                    .alpha = state.alpha});
}

void TextField::contentChanged() {
    laidOut.reset();
    DisplayObject::contentChanged();
}
