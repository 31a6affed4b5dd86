#include "platform/display/Clusters.h"

#include <utf8proc.h>

namespace {

/// Far longer than any real one, such as a family of emoji; it bounds the work of drawing one.
constexpr std::size_t kMaxClusterLength = 32;

/// Beyond the code space, or cast negative, it reads as an unassigned code point.
utf8proc_int32_t codePoint(char32_t character) {
    return static_cast<utf8proc_int32_t>(character);
}

}  // namespace

std::vector<bool> findClusterStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), true);
    utf8proc_int32_t state = 0;
    std::size_t length = 1;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool breaks =
            utf8proc_grapheme_break_stateful(codePoint(text[i - 1]), codePoint(text[i]), &state);
        starts[i] = breaks || length == kMaxClusterLength;
        length = starts[i] ? 1 : length + 1;
    }
    return starts;
}

bool isDefaultIgnorable(char32_t character) {
    return utf8proc_get_property(codePoint(character))->ignorable;
}
