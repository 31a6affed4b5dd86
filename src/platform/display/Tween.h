#pragma once

#include "platform/display/DisplayObject.h"

/// Moves or fades one object over a number of frames. It ends silently when the object is removed.
class Tween {
public:
    enum class Property { X, Y, Alpha };
    struct Course {
        Property property;
        double from, to;
        int frames;
        /// The power of the ease-out curve: 2 quadratic, 5 quintic.
        int easePower;
    };

    /// Sets the start value at once. The tween runs whether or not the caller keeps it.
    static std::shared_ptr<Tween> start(DisplayObject& target, const Course& course);

    Tween(DisplayObject& target, const Course& course) : target(target), course(course) {}

    void onFinish(std::function<void()> action) { finishAction = std::move(action); }
    /// Jumps to the end value, without the finish action.
    void complete();
    /// Stays where it is, without the finish action.
    void stop() { running = false; }
    bool isRunning() const { return running && target; }

private:
    friend class Animator;

    void advance();
    void apply(double value) const;

    Ref<DisplayObject> target;
    Course course;
    std::function<void()> finishAction;
    int frame = 0;
    bool running = true;
};
