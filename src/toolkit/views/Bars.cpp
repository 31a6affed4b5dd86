/*
 * Builds bars as fresh views: a fill picture stretched over a track, with captions laid beside or
 * on it. Fill parses the "now/max" text and draws nothing for a share of 0, so a pair without a
 * usable maximum shows the bare track. No state is kept between calls, so a changed value needs a
 * new view.
 */
#include "toolkit/views/Bars.h"

#include "platform/io/Format.h"
#include "toolkit/views/Fill.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace FuncGame {
namespace {

constexpr const char* kRedBar = "bg.cardexpbarred";

// The fill sits in the track's clip, the caption in the outer view above it. "30/120" gives a fill
// 158 * 0.25 = 39.5 wide.
View trackBar(const char* picture, const Fill& fill, const Value& text) {
    constexpr double kWidth = 158;
    View view = makeView();
    fill.draw(addClip(*view, "bg.cardexpbgMC"), picture, {30, 6}, kWidth);
    addText(*view, Align::Center, {35, 8, kWidth, 40}, text, 12);
    return view;
}

}  // namespace

View getCardInfoExp(const Value& pair) {
    return trackBar("bg.cardexpbar", Fill::ofPair(pair), pair);
}

View getBossHp(const Value& pair) {
    const Fill fill = Fill::ofPair(pair);
    return trackBar(kRedBar, fill, Format::fixed(fill.ratio() * 100, 2) + "%");
}

View getGuildBossHp(const Value& text) {
    return trackBar(kRedBar, Fill(1, 1), text);
}

// For "3/10" the bar is 0.7 full while the caption still reads "3/10". Using more than the maximum
// leaves it empty.
View getRobNum(const Value& pair) {
    return trackBar(kRedBar, Fill::ofPair(pair).remainder(), pair);
}

View getTrain(const Value& pair, const Value& gain) {
    View view = makeView();
    Fill::ofPair(pair).draw(addClip(*view, "bg.trainbgMC", {5, 5}), "bg.trainbar", {1, 5}, 238);
    addText(*view, Align::Left, {70, 8, 250, 40}, pair, 18);
    if (isPositive(gain)) addText(*view, Align::Left, {250, 8, 50, 40}, "+ " + gain.text(), 18, kGreen);
    return view;
}

View getFightHp(const RootBase& rt, const Value& pair, const Value& name, const Value& levelAndGrade) {
    View view = makeView();
    addPicture(*view, "bg.bloodbg");
    addText(*view, Align::Left, {20, 0, 90, 40}, name, 14);
    // "12,3" writes 12 on the plate chosen by 3; a blank text drops both.
    if (levelAndGrade) {
        const Value fields = levelAndGrade.split();
        view->add(getLvBgFightById(rt, fields[1]), {-22, -7});
        addText(*view, Align::Center, {-21, 3, 40, 40}, fields[0], 12);
    }
    Fill::ofPair(pair).draw(*view, "bg.bloodgreen", {14, 21}, 80);
    return view;
}

}  // namespace FuncGame
