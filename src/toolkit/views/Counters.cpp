/*
 * Assembles counters from a picture and a text, most of them through the shared counter helper,
 * which adds the picture first so that the text lies on it. Health and player info are built by
 * hand because their gauge has to go beneath the panel picture. The views hold no link to the
 * amounts, so a caller replaces a view to show a new value.
 */
#include "toolkit/views/Counters.h"

#include "toolkit/views/Fill.h"
#include "toolkit/views/FuncNum.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace FuncGame {
namespace {

View counter(const Image& picture, Align align, const Rect& box, const Value& text, int size) {
    View view = makeView();
    view->add(picture);
    addText(*view, align, box, text, size);
    return view;
}

// The place is tuned by text size to keep the amount level with the icon: 18 and 21 have their own
// offsets, and any other size, the default 20 included, takes {35, -1}.
View smallCounter(const char* icon, const Value& amount, int textSize) {
    const Point place = textSize == 18 ? Point{30, 0} : textSize == 21 ? Point{35, -2} : Point{35, -1};
    return counter(FuncRes::getResByName(icon), Align::Left, {place.x, place.y, 200, 40}, amount, textSize);
}

View plateCounter(const Image& plate, const Value& amount) {
    return counter(plate, Align::Left, {45, 6, 200, 40}, amount, 18);
}

// The black strip always has the full width and the red one covers its share from the same left
// edge, so the black that is left is the missing part.
void addGauge(MC& view, Point place, double width, const Fill& fill) {
    addPicture(view, "bg.infobarblack", place).setWidth(width);
    fill.draw(view, "bg.infobarred", place, width);
}

void addPlus(MC& view) {
    addClip(view, "action.plusgreenMC", {178, 12});
}

std::string pairText(const Value& now, const Value& max) {
    return now.text() + "/" + max.text();
}

}  // namespace

// The text box ends at 60 + 113 = 173, just before the plus at 178. Silver has no plus, so its box
// can be wider.
View getGold(const Value& amount) {
    View view = counter(FuncRes::getResByName("bg.infogold"), Align::Center, {60, 16, 113, 40}, amount, 16);
    addPlus(*view);
    return view;
}

View getSilver(const Value& amount) {
    return counter(FuncRes::getResByName("bg.infosilver"), Align::Center, {60, 16, 150, 40}, amount, 16);
}

// The gauge must be added before the panel, which then lies over it. For 30 of 120 the red strip
// is 125 * 0.25 = 31.25 wide.
View getHealth(int now, int max) {
    View view = makeView();
    addGauge(*view, {47, 9}, 125, Fill(now, max));
    addPicture(*view, "bg.infohealth");
    addText(*view, Align::Center, {50, 16, 117, 40}, pairText(now, max), 16);
    addPlus(*view);
    return view;
}

// One experience text feeds both the gauge and the caption over it. A blank vip leaves out the
// whole badge, icon included.
View getInfo(const Value& level, const Value& experience, const Value& vip, const Value& name,
             const Value& honour) {
    View view = makeView();
    addGauge(*view, {73, 32}, 153, Fill::ofPair(experience));
    addPicture(*view, "bg.infoexp");
    addText(*view, Align::Center, {10, 19, 70, 40}, level, 24);
    addText(*view, Align::Center, {85, 40, 140, 40}, experience, 16);
    if (vip) view->add(getVip(vip), {20, 72});
    addText(*view, Align::Left, {85, 5, 140, 40}, name, 20);
    addText(*view, Align::Left, {110, 69, 140, 40}, honour, 20);
    return view;
}

// The digits start at 33 and stand 12 apart, so level 12 has its digits at 33 and 45.
View getVip(const Value& level) {
    View view = makeView();
    addPicture(*view, "icon.iconvip");
    view->add(FuncNum::getNumsL(FuncNum::kVip, level, {33, 0}));
    return view;
}

View getGoldm(const Value& amount, int textSize) {
    return smallCounter("bg.infogoldsmall", amount, textSize);
}

View getSilverm(const Value& amount, int textSize) {
    return smallCounter("bg.infosilversmall", amount, textSize);
}

View getHealthm(const Value& now, const Value& max) {
    return smallCounter("bg.infohealthsmall", pairText(now, max), 20);
}

View getGoldBar(const Value& amount) {
    return plateCounter(FuncRes::getResByName("bg.infogoldbar"), amount);
}

View getSilverBar(const Value& amount) {
    return plateCounter(FuncRes::getResByName("bg.infosilverbar"), amount);
}

View getCoinm(const RootBase& rt, const Value& amount) {
    return plateCounter(getResourceById(rt, "bg.infocoinbar"), amount);
}

View getRedTipSmall(const Value& text) {
    return counter(FuncRes::getResByName("icon.icontips"), Align::Center, {2, 7, 40, 40}, text, 20);
}

}  // namespace FuncGame
