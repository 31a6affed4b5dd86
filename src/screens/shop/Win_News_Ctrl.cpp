#include "screens/shop/Win_News_Ctrl.h"

#include "core/Main.h"
#include "core/records/NewsLine.h"
#include "toolkit/DragList.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr int kLinesKeptInView = 5;
constexpr double kWidth = 840, kLinePitch = 30, kScrollStep = 160;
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
    for (int index = 0; index < lines.size(); ++index) {
        const NewsLine line{lines[index]};
        const Rect box{16, kLinePitch * index + 6, kWidth - 16, kLinePitch};
        addMarkedText(list, Align::Left, box, line.text() + "{" + line.date() + "}", 16, kWhite, kDateColour);
    }
    Func::drag(list, {.step = kScrollStep, .min = kLinePitch * (kLinesKeptInView - lines.size())});
}
