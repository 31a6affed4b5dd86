#pragma once

#include <algorithm>
#include <vector>

#include "platform/Application.h"
#include "platform/AudioOutput.h"
#include "platform/io/Clock.h"
#include "platform/io/Log.h"
#include "platform/native/StandinNative.h"
#include "support/RecordingSdk.h"

// Time moves only when someone changes `elapsed`, so both readings advance together and a test run
// is repeatable.
class ManualClock : public Clock {
public:
    /// 2024-05-20 02:00:00 UTC.
    static constexpr Milliseconds kStart = 1716170400000;

    Milliseconds now() const override { return kStart + elapsed; }
    Milliseconds ticks() const override { return elapsed; }

    Milliseconds elapsed = 0;
};

// Requests to the window set a flag or add to a list and have no other effect: after `exit` the
// program goes on running, and the test checks `hasExited`. The clipboard works both ways, so a
// test can fill it before the client reads it.
class FakeApplication : public Application {
public:
    void keepAwake() override { isKeptAwake = true; }
    void minimise() override { isMinimised = true; }
    void exit() override { hasExited = true; }
    void callPageScript(const std::string& function, const std::string& argument) override {
        scriptCalls.push_back(function + "(" + argument + ")");
    }
    std::string clipboard() override { return clipboardText; }
    void setClipboard(const std::string& text) override { clipboardText = text; }
    void setTextInput(std::optional<Rect> caret) override { textInputCaret = caret; }

    bool isKeptAwake = false, isMinimised = false, hasExited = false;
    std::string clipboardText;
    std::optional<Rect> textInputCaret;
    std::vector<std::string> openedPages, scriptCalls;

private:
    void openInBrowser(const std::string& url) override { openedPages.push_back(url); }
};

/// Records sounds by their bare names ("mouseclick").
class FakeAudio : public AudioOutput {
public:
    void playEffect(const SoundData& sound) override { effects.push_back(bareName(sound)); }
    std::unique_ptr<SoundChannel> playTrack(const SoundData& sound,
                                            std::function<void()> completion) override {
        auto channel = std::make_unique<Channel>();
        // The channel owns the track and `current` merely watches it. When the client drops the
        // channel, the track expires and `track()` becomes empty, with no explicit stop needed.
        current = channel->track = std::make_shared<Track>(Track{bareName(sound), std::move(completion)});
        return channel;
    }
    void poll() override {}

    /// Empty while no track plays.
    std::string track() const { return current.expired() ? "" : current.lock()->name; }
    // Call it while a track plays. The temporary pointer from `lock` keeps the track alive during
    // the call, even if its completion drops the channel or starts the next track.
    void finishTrack() { current.lock()->completion(); }

    std::vector<std::string> effects;

private:
    struct Track {
        std::string name;
        std::function<void()> completion;
    };
    struct Channel : SoundChannel {
        std::shared_ptr<Track> track;
    };

    static std::string bareName(const SoundData& sound) {
        // "com.sound.mouseclick" gives "mouseclick". Without a dot, `rfind` returns npos, adding 1
        // wraps to 0, and the whole name is kept.
        return sound->name.substr(sound->name.rfind('.') + 1);
    }

    std::weak_ptr<Track> current;
};

/// The stand-in native side, with every call written down as "function(argument,argument)".
class RecordingNative : public NativeBridge {
public:
    std::unique_ptr<NativeContext> open(const std::string& extensionId,
                                        const std::string& contextType) override {
        return std::make_unique<Context>(standin.open(extensionId, contextType), calls);
    }
    std::shared_ptr<SdkObject> openSdk(std::string_view name, const SdkArguments& options) override {
        auto inner = standin.openSdk(name, options);
        // A missing SDK must stay null for the client to notice that it is missing; wrapping it
        // would hide that.
        return inner ? std::make_shared<RecordingSdk>(std::move(inner), sdkCalls) : nullptr;
    }

    /// To the extensions, and to the SDKs.
    std::vector<std::string> calls, sdkCalls;

private:
    struct Context : NativeContext {
        Context(std::unique_ptr<NativeContext> inner, std::vector<std::string>& calls)
            : inner(std::move(inner)), calls(calls) {
            // `this->` is needed because the parameter has the same name as the member and has
            // already been moved from. The handler looks up the outer `onStatus` when a status
            // arrives, so the client may set it after opening the context.
            this->inner->onStatus = [this](const std::string& code, const std::string& level) {
                onStatus(code, level);
            };
        }
        std::string call(const std::string& function, const std::vector<std::string>& arguments) override {
            std::string joined;
            for (const std::string& argument : arguments) {
                joined += (joined.empty() ? "" : ",") + argument;
            }
            // Noted before the call is passed on, so statuses or further calls that it sets off
            // come later in the record.
            calls.push_back(function + "(" + joined + ")");
            return inner->call(function, arguments);
        }

        std::unique_ptr<NativeContext> inner;
        // Refers to the list in `RecordingNative`, which therefore has to outlive the contexts it
        // opened.
        std::vector<std::string>& calls;
    };

    StandinNative standin;
};

/// Collects the log, debug lines included, for as long as it lives.
class CapturedLog {
public:
    CapturedLog() {
        Log::setVerbose(true);
        // The handler holds `this`, which is why the class cannot be copied. Debug lines arrive
        // only in verbose mode; they go into `lines` but stay out of `problems`.
        Log::redirect([this](Log::Level level, std::string_view line) {
            lines.emplace_back(line);
            if (level != Log::Level::Debug) problems.emplace_back(line);
        });
    }
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() {
        // Detaches the handler before the vectors that it writes to are destroyed.
        Log::redirect({});
        Log::setVerbose(false);
    }

    std::vector<std::string> containing(std::string_view text) const {
        std::vector<std::string> found;
        std::ranges::copy_if(lines, std::back_inserter(found),
                             [text](const std::string& line) { return line.find(text) != line.npos; });
        return found;
    }
    std::vector<std::string> missingSymbols() const { return containing("no such symbol"); }

    std::vector<std::string> lines;
    /// The warnings and errors.
    std::vector<std::string> problems;
};
