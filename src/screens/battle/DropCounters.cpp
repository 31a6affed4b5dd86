/*
 * Keeps a running total for each kind of drop and shows it beside an icon. Each fallen fighter's
 * drops are added to the totals, fly from the fighter to the icons, and make the changed counters
 * rebuild their clips.
 */
#include "screens/battle/DropCounters.h"

#include "screens/battle/Fighter.h"
#include "toolkit/views/FuncNum.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr Point kIconCentre{30, 36}, kDigits{75, 40};

Point placeOf(int index) {
    // The four counters start at x 220, 360, 500 and 640.
    return {220 + 140.0 * index, 570};
}

}  // namespace

DropCounters::DropCounters() {
    for (int index = 0; index < std::ssize(counters); ++index)
        updateDropNumById(index).gotoAndStop(0);
}

void DropCounters::collectFrom(Fighter& fallen) {
    const Value drops = fallen.entry().drops();
    for (int index = 0; index < std::ssize(counters); ++index) {
        const std::int64_t count = drops[index].toLong();
        // A kind that was not dropped keeps its clip as it is.
        if (count <= 0) continue;
        // The total must grow before the rebuild below, which draws it.
        counters[index].total += count;
        fallen.showDrop("action.fly" + counters[index].kind + "MC", placeOf(index) + kIconCentre);
        Func::stop(updateDropNumById(index));
    }
}

MC& DropCounters::updateDropNumById(int index) {
    Counter& counter = counters[index];
    MC& clip = Pieces::addClip(counter.view.rebuild(), "action.icon" + counter.kind + "MC", placeOf(index));
    clip.add(FuncNum::getNumsL(FuncNum::kDropCount, counter.total, kDigits));
    Pieces::addPicture(clip, "icon.iconx", kDigits - Point{15, 0});
    return clip;
}
