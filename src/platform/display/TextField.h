#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextLayout.h"

/// The attributes to give a range of text; what is unset stays as it is.
struct TextFormat {
    std::optional<Colour> colour;
    std::optional<int> size;
};

/// Read-only text in a box. It is laid out only when it is first drawn. Positions count characters.
class TextField : public DisplayObject {
public:
    explicit TextField(Size box) { paragraph.box = box; }

    std::string text() const;
    std::u32string characters() const;
    const StyledText& styledText() const { return content; }

    void replaceText(std::string_view text, int size, Colour colour);
    /// Erases the characters at these ascending positions in one pass.
    void eraseAt(std::span<const std::size_t> positions);
    void formatRange(std::size_t begin, std::size_t end, const TextFormat& format);

    const Paragraph& paragraphFormat() const { return paragraph; }
    void setParagraphFormat(const Paragraph& format);

    /// How far down the shown lines reach.
    double textHeight() const { return block()->bounds.bottom(); }
    const std::shared_ptr<const TextBlock>& block() const;

    Rect contentBounds() const override { return {0, 0, paragraph.box.width, paragraph.box.height}; }
    DisplayObject* hitTest(Point) override { return nullptr; }
    void draw(DrawList& list, const DrawState& state) const override;

protected:
    void contentChanged() override;

private:
    StyledText content;
    Paragraph paragraph;
    mutable std::shared_ptr<const TextBlock> laidOut;
};
