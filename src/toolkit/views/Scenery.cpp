/*
 * Builds the figures of home scenes, the gates of campaign maps and the corner flowers of panels,
 * each as a view stacked from pictures, clips and texts. Places come from the tables at the top,
 * picked by map or by flower layout. Later layers cover earlier ones, so the order of the `add`
 * calls is part of the look. Both flower functions share `cornerFlowers` and differ in their table
 * and in where the pictures come from.
 */
#include "toolkit/views/Scenery.h"

#include "toolkit/Func.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Stars.h"

using namespace Pieces;

namespace FuncGame {
namespace {

constexpr Colour kNpcName = 0xFFF000, kNpcHighlight = 0x05E600;
constexpr int kStarsPerGate = 3;

// The map id less this is the row in `kGatePlaces`: map 1002 has the third row. A new map needs
// its row at the matching position, since nothing else ties the two together.
constexpr int kFirstMap = 1000;
constexpr std::array<Point, kGatesPerAct> kGatePlaces[] = {
    {{{35, 115}, {180, 290}, {370, 340}, {619, 312}, {461, 110}}},
    {{{35, 115}, {180, 290}, {370, 340}, {619, 312}, {461, 110}}},
    {{{100, 105}, {450, 100}, {620, 240}, {410, 320}, {230, 410}}},
    {{{50, 100}, {170, 310}, {320, 120}, {570, 220}, {410, 420}}},
    {{{50, 150}, {310, 100}, {530, 190}, {530, 410}, {220, 340}}},
    {{{70, 150}, {250, 340}, {320, 110}, {580, 200}, {480, 420}}},
    {{{30, 120}, {140, 320}, {330, 150}, {540, 200}, {400, 410}}},
    {{{30, 90}, {280, 90}, {480, 170}, {170, 330}, {570, 370}}},
    {{{50, 120}, {200, 320}, {370, 110}, {410, 420}, {600, 280}}},
    {{{40, 180}, {240, 250}, {470, 100}, {570, 320}, {390, 420}}},
    {{{50, 140}, {320, 190}, {610, 210}, {510, 420}, {230, 400}}},
};

// Corner positions and an optional common size for one panel. A corner without a value gets no
// flower.
struct Flowers {
    /// Top left, bottom left, top right, bottom right: the order of the pictures' numbers.
    std::optional<Point> corners[4];
    // Width and height of every flower; without it the pictures keep their own size.
    std::optional<double> side;
};

/// By `FlowerLayout`.
constexpr Flowers kPanelFlowers[] = {
    {{Point{28, 28}, Point{28, 440}, Point{842, 28}, Point{842, 440}}},
    {{Point{28, 85}, Point{28, 442}, Point{298, 85}, Point{298, 442}}},
    {{Point{35, 35}, Point{35, 375}, Point{832, 35}, Point{832, 375}}},
    {{Point{27, 27}, Point{27, 485}, Point{880, 27}, Point{880, 485}}, 52},
    {{Point{28, 85}, std::nullopt, Point{298, 85}, std::nullopt}},
    {{Point{28, 85}, Point{28, 463}, Point{313, 85}, Point{313, 463}}, 75},
    {{Point{306, 34}, Point{305, 438}, Point{835, 34}, Point{835, 438}}},
};
constexpr Flowers kBindingFlowers{{Point{25, 25}, Point{25, 488}, Point{885, 25}, Point{885, 488}}};

// `pictureOf` is called only while this function runs, so the callers' lambdas may capture by
// reference.
View cornerFlowers(const Flowers& flowers, const std::function<Image(const std::string& number)>& pictureOf) {
    View view = makeView();
    int number = 0;
    for (const std::optional<Point>& corner : flowers.corners) {
        // Counted before the skip, so that an empty corner still uses up its number: the `TopUp`
        // layout draws pictures 1 and 3.
        ++number;
        if (!corner) continue;
        Bitmap& flower = view->add(pictureOf(std::to_string(number)), *corner);
        if (flowers.side) Func::size(flower, *flowers.side, *flowers.side);
    }
    return view;
}

void addOpenGate(MC& view, const Gate& gate) {
    const bool isNext = gate.state == GateState::Next;
    // Index 0 is captioned "第 1 回", while index 4 and above show the act's name.
    const bool isLast = gate.index >= kGatesPerAct - 1;
    if (isNext) addPicture(view, "icon.iconsword", {12, -20});
    addPicture(view, "bg.attackbgname", {0, 90});
    addText(view, Align::Center, {4, 95, 120, 40},
            isLast ? gate.actName : "第 " + std::to_string(gate.index + 1) + " 回", 20);
    // A gate has three stars, not five: with 2 stars, two are lit and one is unlit.
    view.add(getStarIconById(StarStyle::BigRow, gate.stars, kStarsPerGate), {26, 120});
    if (isNext) addClip(view, "icon.iconshineMC", {60, 70});
}

}  // namespace

View getNPC(const RootBase& rt, const Npc& npc) {
    View view = makeView();
    addClip(*view, "action.specialnpcMC", {80, 170});
    // Without a fighter, the clip, the title and the name still show.
    if (npc.fighterId) view->add(playFightActionById(rt, npc.fighterId, "stand", Play::Loop), {82, 170});
    addPicture(*view, "icon.iconnpctitle");
    // A set colour bypasses `highlight`. `addText` skips an empty name by itself, so only the
    // other branch has to test for one.
    if (npc.colour) {
        addText(*view, Align::Center, {-38, 12, 250, 85}, npc.name, 16, *npc.colour);
    } else if (!npc.name.empty()) {
        view->add(Func::highlight(FuncText::getTextFieldC({-35, 10, 250, 40}, npc.name, kNpcName, 20),
                                  kNpcHighlight));
    }
    if (npc.isNew) addClip(*view, "icon.iconnewMC", {30, 5});
    return view;
}

View getAttackBuild(const RootBase& rt, const Gate& gate) {
    const bool locked = gate.state == GateState::Locked;
    View view = makeView();
    // The clamp keeps the index inside the five places: -1 stands at the first and 9 at the last.
    view->setPosition(getTaskMapBuildZoneById(gate.mapId)[std::clamp(gate.index, 0, kGatesPerAct - 1)]);
    // Map 1003 asks for "task.taskbuild1003", and for "task.taskbuild1003g" while the gate is
    // locked.
    view->add(getResourceById(rt, "task.taskbuild" + gate.mapId.text() + (locked ? "g" : "")));
    if (locked) {
        addPicture(*view, "icon.iconlock", {25, 50});
    } else {
        addOpenGate(*view, gate);
    }
    return view;
}

const std::array<Point, kGatesPerAct>& getTaskMapBuildZoneById(const Value& mapId) {
    const std::int64_t row = mapId.toLong() - kFirstMap;
    // The row is signed, so an id below 1000 fails the first test instead of wrapping round. Map
    // 1011 would be row 11 of 11 rows and falls back to row 0.
    return kGatePlaces[row >= 0 && row < std::ssize(kGatePlaces) ? row : 0];
}

View getBackFlowerBig(const RootBase& rt, FlowerLayout layout) {
    // Layouts count from 1 and rows from 0. The table's order must therefore follow the
    // enumerators, and a new layout needs a row of its own.
    return cornerFlowers(kPanelFlowers[static_cast<int>(layout) - 1], [&rt](const std::string& number) {
        return getResourceById(rt, "icon.icontgflower0" + number);
    });
}

View getBackFlowerSmall() {
    return cornerFlowers(kBindingFlowers, [](const std::string& number) {
        return FuncRes::getResByName("icon.iconflowers0" + number);
    });
}

}  // namespace FuncGame
