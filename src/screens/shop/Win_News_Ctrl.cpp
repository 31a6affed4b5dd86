#include "screens/shop/Win_News_Ctrl.h"

#include "core/Main.h"
#include "core/records/NewsLine.h"
#include "toolkit/LiveRows.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr int kLinesKeptInView = 5;
constexpr double kWidth = 840, kLinePitch = 30, kScrollStep = 160, kBoardHeight = 420;
constexpr Colour kDateColour = 0xFF4800;

}  // namespace

void Win_News_Ctrl::addFrame() {
    addPicture(*this, "title.titlenews", {330, 4});
    addPicture(*this, "bg.winboardbig", {20, 60});
    addPicture(*this, "bg.newssheet", {46, 86});
}

void Win_News_Ctrl::update() {
    MC& list = addClip(news_MC.rebuild(), "bg.winboardbigMC", {50, 95}).addGroup();
    const Value lines = NewsLine::listOf(rt.oNews);
    list.add(FuncRes::getBlank({0, 0, kWidth, kLinePitch * lines.size()}));
    // The lowest position, with the last line four below the top, is seldom a whole scroll step away, and
    // with six lines no drag can pass the scroll threshold: resting on whole steps alone, the list would
    // spring back to the top. So it may also rest at its ends.
    Func::addDraggedRows(
        list,
        {.step = kScrollStep, .min = kLinePitch * (kLinesKeptInView - lines.size()), .restsAtItsEnds = true},
        kBoardHeight, lines.size(), kLinePitch, [lines](MC& row, int index) {
            const NewsLine line{lines[index]};
            addMarkedText(row, Align::Left, {16, 6, kWidth - 16, kLinePitch},
                          line.text() + "{" + line.date() + "}", 16, kWhite, kDateColour);
        });
}
