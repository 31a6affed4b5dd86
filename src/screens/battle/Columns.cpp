/*
 * Finds the centre of each heading word once, on construction, so that cells can later be centred
 * under the words by column index. It takes each character of the heading to be as wide as the
 * heading's size.
 */
#include "screens/battle/Columns.h"

#include "platform/io/Utf8.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr char32_t kGap = U'　';
/// Wide enough for any name, so that no cell wraps.
constexpr double kCellWidth = 260, kCellHeight = 34;

}  // namespace

Columns::Columns(const char* heading, double left, int headingSize)
    : heading(heading), left(left), headingSize(headingSize) {
    // The added gap gives the last word an end to find.
    const std::u32string characters = Utf8::decode(heading) + kGap;
    std::size_t end = 0;
    for (std::size_t start; (start = characters.find_first_not_of(kGap, end)) != characters.npos;) {
        end = characters.find(kGap, start);
        // With left 0 and size 20, a word on characters 0 and 1 has its centre at 20, and a single
        // character at index 3 has it at 70.
        centres.push_back(left + headingSize * (start + end) / 2.0);
    }
}

void Columns::addHeading(MC& parent, Point offset) const {
    const double width = headingSize * Utf8::length(heading) + kCellHeight;
    Pieces::addText(parent, Align::Left, {offset.x + left - 2, offset.y, width, kCellHeight}, heading,
                    headingSize, kGold);
}

void Columns::addCells(MC& row, double y, const std::vector<Value>& cells, int size, Colour colour,
                       int firstColumn) const {
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // at() throws if there are more cells than columns.
        const Rect box{centres.at(firstColumn + index) - kCellWidth / 2, y, kCellWidth, kCellHeight};
        Pieces::addText(row, Align::Center, box, cells[index], size, colour);
    }
}

void Columns::addOwnCells(MC& row, double y, const std::vector<Value>& cells, const OwnStyle& style) const {
    // The rank is raised by half the difference in size: sizes 30 and 22 lift it by 4. `cells`
    // must not be empty.
    addCells(row, y - (style.rankSize - style.size) / 2.0, {cells.front()}, style.rankSize, style.rank);
    addCells(row, y, {cells.begin() + 1, cells.end()}, style.size, style.rest, 1);
}
