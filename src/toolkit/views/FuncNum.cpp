#include "toolkit/views/FuncNum.h"

#include "toolkit/assets/FuncRes.h"

namespace FuncNum {
namespace {

/// More than any real count has, so that no reply can ask for a row without end.
constexpr std::size_t kMaxCharacters = 20;

std::string charactersOf(const Value& number) {
    return number.text().substr(0, kMaxCharacters);
}

}  // namespace

View getNumsL(Digits digits, const Value& number, Point place) {
    const std::string text = charactersOf(number);
    const std::string family = "num.num" + std::to_string(digits.style) + "_";
    View row = makeView();
    row->setPosition(place);
    // From the right, so that each digit overlaps its right-hand neighbour.
    for (int index = static_cast<int>(text.size()) - 1; index >= 0; --index) {
        if (text[index] < '0' || text[index] > '9') continue;
        row->add(FuncRes::getResByName(family + text[index]), {index * digits.pitch, 0});
    }
    return row;
}

View getNumsR(Digits digits, const Value& number, Point place) {
    const double width = digits.pitch * static_cast<double>(charactersOf(number).size());
    return getNumsL(digits, number, place - Point{width, 0});
}

}  // namespace FuncNum
