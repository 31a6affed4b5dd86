#pragma once

#include <map>
#include <string_view>

#include "platform/display/Container.h"

/// A container with a timeline. Without one it has a single empty frame. Frames count from 0.
class Clip : public Container {
public:
    /// Builds the timeline's layers and starts looping.
    void load(TimelineData data);

    std::string name() const override { return timeline ? timeline->name : std::string(); }
    /// The empty holder that the art has under that name, if any.
    Clip* slot(std::string_view slotName) const;

    int currentFrame() const { return frame; }
    int lastFrame() const { return timeline ? timeline->frames - 1 : 0; }
    void play();
    void stop() { playing = false; }
    void gotoAndStop(int target);
    /// Runs each time playing reaches `target`. A frame holds one action.
    void setFrameAction(int target, std::function<void()> action);

protected:
    /// Makes the groups, slots and nested clips, so that they are of the subclass's kind.
    virtual std::shared_ptr<Clip> makePart() const { return std::make_shared<Clip>(); }
    void removeFrameActions() { actions.clear(); }

private:
    friend class Animator;

    struct Track {
        const Timeline::Layer* layer;
        std::shared_ptr<DisplayObject> object;
    };

    void addLayers(Container& holder, const std::vector<Timeline::Layer>& layers);
    std::shared_ptr<DisplayObject> makeLayer(const Timeline::Layer& layer);
    void showFrame(int target);
    bool needsFrames() const { return playing && !isRemoved() && (lastFrame() > 0 || !actions.empty()); }
    void advance();

    TimelineData timeline;
    std::vector<Track> tracks;
    std::map<int, std::function<void()>> actions;
    int frame = 0;
    bool playing = true;
    bool knownToAnimator = false;
};
