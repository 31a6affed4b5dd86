#include <benchmark/benchmark.h>

#include "Measure.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/text/Highlight.h"

namespace {

constexpr int kFrames = 240;

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

/// A screenful of Chinese text that changes every frame, so that each frame lays it out and draws it.
void chineseTextFrame(benchmark::State& state) {
    constexpr int kSize = 22;
    const std::string texts[] = {repeated("小主万福，请安。宫中诸事皆好，", 56),
                                 repeated("海棠依旧笑春风，御花园里赏花。", 56)};
    DrawnClient client;
    TextSc& page = client.stage().add(FuncText::getTextField(kLayout, texts[0], 0xFFFFFF, kSize));
    client.draw();
    int frame = 0;
    for (auto _ : state) {
        state.SetIterationTime(millisecondsFor([&] {
                                   page.setText(texts[++frame % 2]);
                                   client.draw();
                               }) /
                               1000);
    }
}

/// What a player may type: markers by the thousand, all or all but one without a partner.
void highlightingThousandsOfMarkers(benchmark::State& state) {
    DrawnClient client;
    const std::string unpaired(4000, '{');
    const std::string oneClosed = std::string(2000, '{') + "}" + std::string(2000, '[');
    for (auto _ : state) {
        state.SetIterationTime(millisecondsFor([&] {
                                   Func::highlight(FuncText::getTextField(kLayout, unpaired, 0, 20),
                                                   0xFF0000);
                                   Func::fmtTxtWithSquareBrackets4(
                                       FuncText::getTextField(kLayout, oneClosed, 0, 20),
                                       {Func::kBraces, {0xFF0000}}, {Func::kSquareBrackets, {0x00FF00}});
                               }) /
                               1000);
    }
}

}  // namespace

BENCHMARK(chineseTextFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(highlightingThousandsOfMarkers)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
