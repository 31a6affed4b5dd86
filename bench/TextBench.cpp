#include <optional>

#include <benchmark/benchmark.h>

#include "Measure.h"
#include "platform/io/Utf8.h"
#include "platform/sdl/SdlFonts.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/text/Highlight.h"

namespace {

constexpr int kFrames = 240;
constexpr int kFontSize = 22;
/// As many characters as the page shows of repeated Chinese.
constexpr int kScreenful = 840;
constexpr double kMegabyte = 1 << 20;

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

/// Two screenfuls of Chinese that differ in every place but repeat the same fifteen characters.
std::vector<std::string> repeatedChinese() {
    return {repeated("小主万福，请安。宫中诸事皆好，", kScreenful / 15),
            repeated("海棠依旧笑春风，御花园里赏花。", kScreenful / 15)};
}

/// Screenfuls of `clusters`, each of its own.
std::vector<std::string> screenfulsOf(const std::vector<std::u32string>& clusters, int screens) {
    std::vector<std::string> texts(screens);
    for (int i = 0; i < screens * kScreenful; ++i) {
        texts[i / kScreenful] += Utf8::encode(clusters.at(i));
    }
    return texts;
}

std::vector<std::u32string> distinctIdeographs(int count) {
    std::vector<std::u32string> ideographs;
    for (char32_t ideograph = U'一'; std::ssize(ideographs) < count; ++ideograph) {
        ideographs.emplace_back(1, ideograph);
    }
    return ideographs;
}

/// Colour emoji, each one glyph of the emoji face: pictographs alone and with the five skins.
std::vector<std::u32string> distinctEmoji(Fonts& fonts, int count) {
    constexpr char32_t kFirst = 0x1F300, kLast = 0x1FAFF, kLightestSkin = 0x1F3FB, kDarkestSkin = 0x1F3FF;
    const double emojiAdvance = fonts.advance(U"😀");
    std::vector<std::u32string> emoji;
    const auto addIfOneGlyph = [&](std::u32string cluster) {
        if (std::ssize(emoji) < count && fonts.advance(cluster) == emojiAdvance)
            emoji.push_back(std::move(cluster));
    };
    for (char32_t pictograph = kFirst; pictograph <= kLast; ++pictograph) {
        if (pictograph >= kLightestSkin && pictograph <= kDarkestSkin) continue;
        addIfOneGlyph(std::u32string(1, pictograph));
        for (char32_t skin = kLightestSkin; skin <= kDarkestSkin; ++skin) {
            addIfOneGlyph(std::u32string{pictograph, skin});
        }
    }
    return emoji;
}

/// Texts, each a screenful, shown in turn in a window of some size.
struct Page {
    std::vector<std::string> texts;
    int width = DrawnClient::kWidth, height = DrawnClient::kHeight;
};

/// A page that shows the next of its texts at each frame, so that each frame lays it out and draws it.
class ChangingText {
public:
    explicit ChangingText(Page page) : page(std::move(page)), client(this->page.width, this->page.height) {
        field =
            &client.stage().add(FuncText::getTextField(kLayout, this->page.texts[0], 0xFFFFFF, kFontSize));
        client.draw();
    }

    /// In milliseconds.
    double nextFrame() {
        return millisecondsFor([&] {
            field->setText(page.texts[++shown % page.texts.size()]);
            client.draw();
        });
    }

    /// Shows each text once, so that what their frames need is prepared. Returns the milliseconds of one
    /// such frame.
    double warmUp() {
        double time = 0;
        for (std::size_t i = 0; i < page.texts.size(); ++i) {
            time += nextFrame();
        }
        return time / static_cast<double>(page.texts.size());
    }

    double shapeMegabytes() { return static_cast<double>(client.fonts().shapeBytes()) / kMegabyte; }

private:
    Page page;
    DrawnClient client;
    TextSc* field = nullptr;
    std::size_t shown = 0;
};

struct Frames {
    double milliseconds = 0;
    /// What the shape cache holds after them.
    double shapeMegabytes = 0;
};

/// `count` frames of `page`, after a warm-up.
Frames framesOf(const Page& page, int count) {
    ChangingText shown(page);
    shown.warmUp();
    Frames frames;
    for (int i = 0; i < count; ++i) {
        frames.milliseconds += shown.nextFrame();
    }
    frames.shapeMegabytes = shown.shapeMegabytes();
    return frames;
}

/// Times the frames of `measured` against those of `baseline`. A client runs one at a time, so each has
/// blocks of frames in turn, after a warm-up, which a client of its own starts without shapes; the first
/// frames of `measured` are its warm-ups.
void timeAgainst(benchmark::State& state, const Page& measured, const Page& baseline,
                 const std::string& baselineName) {
    constexpr int kBlockFrames = 20;
    double measuredTime = 0, baselineTime = 0, firstFrameTime = 0;
    std::optional<ChangingText> page;
    int frame = 0, blocks = 0;
    for (auto _ : state) {
        if (frame++ % kBlockFrames == 0) {
            page.reset();
            const Frames block = framesOf(baseline, kBlockFrames);
            baselineTime += block.milliseconds;
            state.counters["shape_cache_MB_" + baselineName] = block.shapeMegabytes;
            page.emplace(measured);
            firstFrameTime += page->warmUp();
            ++blocks;
        }
        const double time = page->nextFrame();
        measuredTime += time;
        state.SetIterationTime(time / 1000);
    }
    state.counters["vs_" + baselineName] = measuredTime / baselineTime;
    state.counters["first_frame_ms"] = firstFrameTime / blocks;
    state.counters["shape_cache_MB"] = page->shapeMegabytes();
}

/// A screenful of Chinese text that changes every frame, so that each frame lays it out and draws it.
void chineseTextFrame(benchmark::State& state) {
    ChangingText page({repeatedChinese()});
    page.warmUp();
    for (auto _ : state) {
        state.SetIterationTime(page.nextFrame() / 1000);
    }
}

/// The same with distinct colour emoji, each about three times an ideograph's pixels.
void distinctEmojiFrame(benchmark::State& state) {
    const Page emoji{screenfulsOf(distinctEmoji(Driver::fonts(), 2 * kScreenful), 2)};
    timeAgainst(state, emoji, {repeatedChinese()}, "repeated_chinese");
}

/// Distinct ideographs in a window of twice the layout's size, four times its pixels, against the same at
/// the layout's size.
void distinctChineseTwiceTheSizeFrame(benchmark::State& state) {
    constexpr int kTwice = 2;
    const std::vector<std::string> texts = screenfulsOf(distinctIdeographs(2 * kScreenful), 2);
    timeAgainst(state, {texts, kTwice * DrawnClient::kWidth, kTwice * DrawnClient::kHeight}, {texts},
                "layout_size");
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
BENCHMARK(distinctEmojiFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(distinctChineseTwiceTheSizeFrame)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(highlightingThousandsOfMarkers)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
