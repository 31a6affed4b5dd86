#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Animator.h"
#include "platform/display/Scheduler.h"

class Application;
class AudioOutput;
class Fonts;
class HttpClient;
class Package;
class Stage;
class Storage;

/// Everything that the client takes from the outside world; tests pass their own.
struct Services {
    Clock& clock;
    HttpClient& http;
    Storage& storage;
    AudioOutput& audio;
    Application& application;
    Fonts& fonts;
    /// The main library, and the folder (ending in "/") of the other packages.
    Package& library;
    std::string installFolder;
    /// Uniform in [0, 1).
    std::function<double()> random;
};

/// The stage and the one loop that runs replies, timers and frames in turn. One exists at a time, which is
/// how the toolkit's free functions find it.
class Runtime : public Services {
public:
    explicit Runtime(Services services);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    Stage& stage() const { return *top; }
    Scheduler& scheduler() { return timers; }
    Animator& animator() { return frames; }

    /// Runs whatever is due, then frees what has left the display tree since the last turn.
    void turn();
    /// How long the loop may sleep unless input comes; nothing when only input can wake it.
    std::optional<Milliseconds> idleTime() const;

    void freeAfterTurn(std::shared_ptr<DisplayObject> object) { removed.push_back(std::move(object)); }

private:
    Scheduler timers;
    Animator frames;
    std::shared_ptr<Stage> top;
    std::vector<std::shared_ptr<DisplayObject>> removed;
};
