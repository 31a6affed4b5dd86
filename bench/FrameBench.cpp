/*
 * Measures what a frame costs on the home screen, in a crowded fight and in a long card list that
 * is being dragged. Each benchmark brings a DrawnClient to its scene and hands measureFrames a
 * callback that moves the scene on by one frame. The time of a frame is set against a bare replay
 * of its SDL calls, which shows how much the client adds to the drawing itself.
 */
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "SdlCalls.h"
#include "core/net/Request.h"

namespace {

// Also the iteration count with which the benchmarks are registered. measureFrames divides its
// sums by it, so the two must stay equal.
constexpr int kFrames = 240;
constexpr double kScreenPixels = kLayout.width * kLayout.height;

// Compares by position, so `after` must hold at least as many pixels as `before`.
double changedPixels(const std::vector<Colour>& before, const std::vector<Colour>& after) {
    double changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        changed += before[i] != after[i];
    }
    return changed;
}

/// Times frames, each `advance` and a drawing, against the replay of that frame's own SDL calls, and counts
/// the pixels that each frame draws and changes. Returns the milliseconds of one frame.
double measureFrames(benchmark::State& state, DrawnClient& client, const std::function<void()>& advance) {
    double frames = 0, replays = 0, mostDrawn = 0, mostChanged = 0, allDrawn = 0, allChanged = 0;
    // The first frame is compared with what the caller drew last, so the scene must have been
    // drawn before this call.
    std::vector<Colour> shown = client.pixels();
    for (auto _ : state) {
        const double frame = millisecondsFor([&] {
            advance();
            client.draw();
        });
        // Recorded from a second drawing, outside the timed part, so that the recording does not
        // count towards the frame.
        const SdlCalls calls([&] { client.redraw(); });
        replays += millisecondsFor([&] { calls.replay(); });
        frames += frame;
        // The benchmark library takes seconds. Only this time is reported; recording, replay and
        // pixel counting stay out of it.
        state.SetIterationTime(frame / 1000);

        std::vector<Colour> next = client.pixels();
        const double changed = changedPixels(shown, next);
        shown = std::move(next);
        mostDrawn = std::max(mostDrawn, calls.pixels);
        mostChanged = std::max(mostChanged, changed);
        allDrawn += calls.pixels;
        allChanged += changed;
        // Reading the whole picture has pushed the frame's pixels out of the cache; the replay, which draws
        // the same again, brings them back, so that each frame starts as warm as without the count.
        calls.replay();
    }
    // A value of 1.5 means that a frame took half as long again as its SDL calls alone.
    state.counters["vs_replay"] = frames / replays;
    state.counters["screens_drawn"] = mostDrawn / kScreenPixels;
    state.counters["mean_screens_drawn"] = allDrawn / kFrames / kScreenPixels;
    state.counters["screens_changed"] = mostChanged / kScreenPixels;
    // The floor of one pixel avoids a division by zero when no frame changed anything.
    state.counters["drawn_per_changed"] = allDrawn / std::max(allChanged, 1.0);
    return frames / kFrames;
}

void homeFrame(benchmark::State& state) {
    DrawnClient client;
    client.signInAsDemo();
    client.draw();
    measureFrames(state, client, [&] { client.waitFrames(1); });
}

/// Seven a side, who enter and then trade blows and skills without ever falling.
std::string crowdedFight() {
    constexpr const char* kFighters[] = {"101005", "102001", "102007", "104003",
                                         "104006", "105002", "106003"};
    Value::List own, foes, entries, blows;
    for (int i = 0; i < 7; ++i) {
        // Both sides field the same seven, in slots 100 to 106 and 200 to 206.
        for (const int slot : {100 + i, 200 + i}) {
            (slot < 200 ? own : foes)
                .push_back(Value::object(
                    {{"b", slot}, {"c", kFighters[i]}, {"h", "9000/9000"}, {"n", "兰贵人"}, {"a", "40,9"}}));
            entries.push_back(Value::object({{"e", 1}, {"f", slot}}));
            // Fighters 1 and 4 of each side get kind 3, the others kind 2. Own fighters aim at
            // slots 201 and 202, foes at 101.
            blows.push_back(Value::object({{"e", i % 3 == 1 ? 3 : 2},
                                           {"f", slot},
                                           {"s", 301001 + 1000 * i},
                                           {"t", slot < 200 ? "201,35,1;202,30,0" : "101,35,0"}}));
        }
    }
    const Value round = Value::list(blows);
    // One round of entries, then the same round of blows three times.
    const Value phase = Value::object(
        {{"es", Value::list(foes)}, {"ts", Value::list({Value::list(entries), round, round, round})}});
    const Value record =
        Value::object({{"us", Value::list(own)}, {"ps", Value::list({phase})}, {"fn", "对手"}});
    return Value::object({{"key", "d1"}, {"pbattle", record}, {"point", Value::object({{"n", 3}})}}).json();
}

void fightFrame(benchmark::State& state) {
    // The fight has to last through these and the measured frames, 840 in all.
    constexpr int kArenaCode = 3, kWarmUpFrames = 600;
    DrawnClient client;
    client.signIn();
    client.rt().currentFightType = FightKind::Arena;
    FuncSetData::sendAction(client.rt(), Query::key("d1"), kArenaCode);
    client.reply(crowdedFight());
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        client.waitFrames(1);
        client.draw();
    }
    measureFrames(state, client, [&] { client.waitFrames(1); });
    // If the fight window has gone, some of the frames showed another screen, so the figures are
    // reported as an error.
    if (!client.rt().win_Fight_Ctrl) state.SkipWithError("the fight ended too soon");
}

/// A card picker whose list the finger moves up and down.
class DraggedList : public DrawnClient {
public:
    explicit DraggedList(int cards) {
        signIn();
        tap("选择人物");
        reply(cardListReply(cards));
        stage().pointerDown(kGrip);
        // Runs one whole swing before anything is measured. The finger goes down once and is not
        // lifted, so each later move continues the same drag.
        for (int frame = 0; frame < kSwing; ++frame) {
            advance();
            draw();
        }
    }

    void advance() {
        // A triangle wave of 5 pixels a frame: the offset is 240 at step 0, 40 at step 40, 235 at
        // step 79 and 240 again at step 80, so the finger moves between y = 160 and y = 360
        // without a jump.
        stage().pointerMove(kGrip - Point{0, 40 + 5.0 * std::abs(step++ % kSwing - kSwing / 2)});
    }

private:
    static constexpr Point kGrip{480, 400};
    static constexpr int kSwing = 80;

    int step = 0;
};

void cardListFrame(benchmark::State& state) {
    double shortListFrames = 0;
    {
        // The block ends the short list's client before the long one is made.
        DraggedList shortList(20);
        for (int frame = 0; frame < kFrames; ++frame) {
            shortListFrames += millisecondsFor([&] {
                shortList.advance();
                shortList.draw();
            });
        }
    }
    DraggedList list(1000);
    // Mean frame time with 1000 cards over that with 20: near 1 means that the cost does not grow
    // with the list.
    state.counters["vs_20_cards"] =
        measureFrames(state, list, [&] { list.advance(); }) / (shortListFrames / kFrames);
}

BENCHMARK(homeFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(fightFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(cardListFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
