/*
 * Shows loading progress as a caption and a fill whose width follows the percentage. The
 * constructor stacks the parts from back to front and keeps the two that show updates later.
 */
#include "toolkit/views/LoadBar.h"

#include <cmath>

#include "platform/io/Format.h"
#include "toolkit/assets/FuncRes.h"
#include "toolkit/text/FuncText.h"

namespace {

constexpr double kFullWidth = 484;

}  // namespace

LoadBar::LoadBar(Colour captionColour) {
    addStretched(FuncRes::getResByName("icon.iconbgblack"), {-160, 550, 1280, 154});
    MC& frame = add(FuncRes::getResMCById("load.loadpackbgMC"), {218, 560});
    loadbarRate = frame.add(FuncRes::getResByName("load.loadpackblood"), {20, 12});
    loadbarRate->setWidth(0);
    loadbarText = add(FuncText::getTextFieldC({80, 604, 800, 32}, "", captionColour, 22));
}

// The rate is a percentage of this step's share: start 20, span 50 and rate 40 give 20 + 20 = 40
// percent, a width of 193.6 rounded to 194.
void LoadBar::show(const std::string& caption, Share share, double rate) {
    loadbarText->setText(caption);
    const double percent = share.start + std::round(rate * share.span / 100);
    loadbarRate->setWidth(std::round(percent / 100 * kFullWidth));
}

std::string LoadBar::megabytes(std::int64_t bytes) {
    return Format::fixed(static_cast<double>(bytes) / (1 << 20), 2);
}
