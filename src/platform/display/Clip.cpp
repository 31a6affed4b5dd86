/*
 * Plays a timeline by posing one display object per layer. `load` builds the objects and records
 * them in `tracks`, `showFrame` sets each to its pose between two keys, and the animator calls
 * `advance` to move on by a frame and run that frame's action.
 */
#include "platform/display/Clip.h"

#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"

namespace {

double eased(Timeline::Ease ease, double t) {
    switch (ease) {
        case Timeline::Ease::In: return t * t;
        case Timeline::Ease::Out: return t * (2 - t);
        case Timeline::Ease::InOut: return t * t * (3 - 2 * t);
        // The pose of the earlier key stays until the next key is reached.
        case Timeline::Ease::Hold: return 0;
        case Timeline::Ease::Linear: break;
    }
    return t;
}

// Needs at least one key, sorted by frame; outside their range the first or last pose holds.
// Between x = 0 at frame 0 and x = 40 at frame 10, frame 5 gives 20 with `Linear` and, as 0.5 *
// 1.5 = 0.75, gives 30 with `Out`.
Timeline::Key poseAt(const std::vector<Timeline::Key>& keys, int frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Timeline::Key::frame);
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    const Timeline::Key &from = *(next - 1), &to = *next;
    const double t = eased(
        from.ease, (frame - static_cast<double>(from.frame)) / (static_cast<double>(to.frame) - from.frame));
    const auto between = [t](auto start, auto end) { return start + (end - start) * t; };
    return {frame,
            between(from.position, to.position),
            between(from.scaleX, to.scaleX),
            between(from.scaleY, to.scaleY),
            between(from.rotation, to.rotation),
            between(from.alpha, to.alpha)};
}

}  // namespace

void Clip::load(TimelineData data) {
    timeline = std::move(data);
    if (timeline->mask) setMask(*timeline->mask);
    addLayers(*this, timeline->layers);
    // Needs the tracks that `addLayers` has just made. It runs no action, so one set for frame 0
    // first runs when the clip comes round again.
    showFrame(0);
    play();
}

void Clip::addLayers(Container& holder, const std::vector<Timeline::Layer>& layers) {
    for (const Timeline::Layer& layer : layers) {
        auto object = makeLayer(layer);
        object->setPivot(layer.pivot);
        if (!layer.masked) object->ignoreMask();
        holder.add(object);
        // Points into the timeline, which `timeline` therefore has to keep alive.
        tracks.push_back({&layer, std::move(object)});
    }
}

// A nested clip loads its own timeline and keeps its own frame. Nested layers are instead recorded
// in this clip's `tracks` and follow this clip's frame.
std::shared_ptr<DisplayObject> Clip::makeLayer(const Timeline::Layer& layer) {
    if (layer.picture) return std::make_shared<Bitmap>(layer.picture);
    auto part = makePart();
    if (layer.clip) part->load(layer.clip);
    addLayers(*part, layer.layers);
    return part;
}

Clip* Clip::slot(std::string_view slotName) const {
    for (const Track& track : tracks) {
        // The first match decides, nested layers included; a layer that shows a picture is no
        // `Clip` and gives null.
        if (track.layer->slot == slotName) return dynamic_cast<Clip*>(track.object.get());
    }
    return nullptr;
}

void Clip::play() {
    playing = true;
    if (needsFrames()) Runtime::current().animator().add(*this);
}

// Shows the nearest existing frame for a target out of range, and runs no action.
void Clip::gotoAndStop(int target) {
    stop();
    showFrame(std::clamp(target, 0, lastFrame()));
}

void Clip::setFrameAction(int target, std::function<void()> action) {
    actions[target] = std::move(action);
    // A clip that is already playing asks again whether it needs frames, now that it has an
    // action.
    if (playing) play();
}

void Clip::showFrame(int target) {
    frame = target;
    for (const auto& [layer, object] : tracks) {
        const Timeline::Key pose = poseAt(layer->keys, frame);
        object->setPosition(pose.position);
        object->setScale(pose.scaleX, pose.scaleY);
        object->setRotation(pose.rotation);
        object->setAlpha(pose.alpha);
    }
}

void Clip::advance() {
    // Wraps from the last frame to the first, so a playing clip loops until it is stopped.
    showFrame(frame == lastFrame() ? 0 : frame + 1);
    if (const auto found = actions.find(frame); found != actions.end()) {
        // A copy, since the action may replace itself.
        const auto action = found->second;
        action();
    }
}
