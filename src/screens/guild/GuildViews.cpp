#include "screens/guild/GuildViews.h"

#include "platform/io/Utf8.h"

namespace {

constexpr int kSmallestSize = 12;

/// A close guess at a text's width in type of size 1.
double relativeWidth(const std::string& text) {
    double width = 0;
    for (const char32_t character : Utf8::decode(text))
        width += character < 0x80 ? 0.65 : 1;
    return width;
}

/// Where a label must start for its first line to lie in the middle of `area`.
double centredTop(const Rect& area, int size) {
    return area.centre().y - 0.6 * size - 2;
}

}  // namespace

void GuildViews::addCentred(Container& parent, const Rect& area, const Value& text, int size, Colour colour) {
    constexpr double kPadding = 6;
    const double width = relativeWidth(text.text());
    while (size > kSmallestSize && width * size > area.width - kPadding)
        --size;
    Pieces::addText(parent, Align::Center,
                    {area.x, centredTop(area, size), area.width, 1.2 * size + kPadding}, text, size, colour);
}

TextSc& GuildViews::addFigure(Container& parent, const Rect& area, const char* name, const Value& value,
                              int textSize) {
    constexpr double kMargin = 14;
    parent.addStretched(FuncRes::getResByName("bg.guildfigure"), area);
    const Rect line{area.x + kMargin, centredTop(area, textSize), area.width - 2 * kMargin, area.height};
    Pieces::addText(parent, Align::Left, line, name, textSize, kGold);
    return parent.add(FuncText::getTextFieldR(line, value, kWhite, textSize));
}
