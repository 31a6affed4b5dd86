/*
 * Gives the benchmarks a stopwatch, a reading of resident memory, a test client that paints onto a
 * real canvas, and a card list reply of any length. DrawnClient keeps the changes of its last
 * draw(), so that redraw() can paint the same frame again and pixels() can read the result.
 */
#pragma once

#include <chrono>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/sdl/Canvas.h"
#include "support/Client.h"

// Uses the steady clock, which adjustments of the system time do not move.
template <typename Work>
double millisecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    // The second field is the resident size in pages; the first is read only to get past it. With
    // pages of 4096 bytes, 25600 of them give 100.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The client with a screen of the layout's size, or of another, logging as little as a player's does.
class DrawnClient : public Client {
public:
    static constexpr int kWidth = 960, kHeight = 640;

    explicit DrawnClient(int width = kWidth, int height = kHeight)
        : width(width), height(height), canvas{fonts(), width, height} {
        // A static setting, so a caller that wants verbose logging must turn it on after making
        // the client.
        Log::setVerbose(false);
    }

    /// Redraws what has changed since the last frame.
    void draw() {
        stage().refresh(canvas.view());
        // Taken after refresh() and kept, because redraw() may need them again.
        changes = stage().takeChanges();
        redraw();
    }
    /// Draws the last frame's changes once more, with the same SDL calls as then.
    void redraw() { canvas.draw(stage().lastFrame(), changes); }

    // Row by row from the top, so pixel (x, y) is at y * width + x and two pictures can be
    // compared by index.
    std::vector<Colour> pixels() const {
        std::vector<Colour> all;
        all.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                all.push_back(canvas.pixel(x, y));
            }
        }
        return all;
    }

private:
    int width, height;
    Canvas canvas;
    FrameChanges changes;
};

/// The reply that lists `count` character cards.
inline std::string cardListReply(int count) {
    constexpr const char* kTemplates[] = {"101001", "102001", "102007", "104003",
                                          "104006", "105002", "106003"};
    Value::List cards;
    for (int i = 0; i < count; ++i) {
        // The fields repeat at different lengths, which varies the cards: card 61 has i "161", c
        // "105002", l "2", s "6" and a "8".
        cards.push_back(Value::object({{"i", std::to_string(100 + i)},
                                       {"c", kTemplates[i % std::size(kTemplates)]},
                                       {"n", "兰贵人"},
                                       {"l", std::to_string(1 + i % 60)},
                                       {"s", std::to_string(i % 11)},
                                       {"a", std::to_string(1 + i % 18)},
                                       {"f", "1.5"},
                                       {"t", "0"},
                                       {"m", std::to_string(900 + i)}}));
    }
    return Value::object({{"card", Value::object({{"a", "1"}, {"b", count}, {"ts", Value::list(cards)}})}})
        .json();
}
