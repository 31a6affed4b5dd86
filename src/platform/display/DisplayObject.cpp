/*
 * Holds an object's placing, opacity and listeners, and tells the parent when a change affects
 * what is shown. Changes of placing only mark the transform stale, and `transform` rebuilds it
 * when next asked. The news climbs from owner to owner, as events do in `dispatch`.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <utility>

#include "platform/display/Container.h"

namespace {

/// Places and sizes often follow from a server's numbers; the tree holds only what can be computed with.
double tamed(double number) {
    constexpr double kLimit = 1e7;
    // NaN is tested apart because it fails every comparison and would pass through the clamp.
    // Infinities end at the limit.
    return std::isnan(number) ? 0 : std::clamp(number, -kLimit, kLimit);
}

}  // namespace

void DisplayObject::setPosition(Point position) {
    const Point target{tamed(position.x), tamed(position.y)};
    if (target == place) return;
    place = target;
    moved();
}

void DisplayObject::setScale(double x, double y) {
    if (x == stretchX && y == stretchY) return;
    stretchX = tamed(x);
    stretchY = tamed(y);
    moved();
}

void DisplayObject::setRotation(double degrees) {
    if (degrees == rotation) return;
    rotation = tamed(degrees);
    moved();
}

void DisplayObject::setPivot(Point point) {
    pivot = point;
    moved();
}

void DisplayObject::setWidth(double width) {
    const double natural = contentBounds().width;
    // Content 200 wide set to 50 gets a scale of 0.25. Empty content has nothing to divide by and
    // keeps its scale, so the content must be there before the size is set.
    if (natural > 0) setScale(std::max(width, 0.0) / natural, stretchY);
}

void DisplayObject::setHeight(double height) {
    const double natural = contentBounds().height;
    if (natural > 0) setScale(stretchX, std::max(height, 0.0) / natural);
}

void DisplayObject::setAlpha(double alpha) {
    const double target = std::clamp(tamed(alpha), 0.0, 1.0);
    if (target == opacity) return;
    opacity = target;
    // The owner is told directly: `placementChanged` stays silent for an object that is no longer
    // drawn, and the owner's cached bounds would still include one that has just faded to 0.
    if (owner) owner->contentChanged();
}

void DisplayObject::setVisible(bool isVisible) {
    if (isVisible == visible) return;
    visible = isVisible;
    if (owner) owner->contentChanged();
}

void DisplayObject::moved() {
    isPlacingStale = true;
    placementChanged();
}

const Transform& DisplayObject::transform() const {
    if (std::exchange(isPlacingStale, false))
        placing = Transform::placing(place, stretchX, stretchY, rotation, pivot);
    return placing;
}

void DisplayObject::placementChanged() {
    // An object that is not drawn adds nothing to its owner's bounds, so its moves need no notice.
    // The owner hears of it when it is shown again.
    if (owner && isDrawn()) owner->contentChanged();
}

Transform DisplayObject::stageTransform() const {
    // The object's own transform applies first, then each ancestor's up to the root.
    return owner ? owner->stageTransform() * transform() : transform();
}

bool DisplayObject::addEventListener(EventType type, Listener listener) {
    listeners.emplace_back(type, std::move(listener));
    return true;
}

bool DisplayObject::hasEventListener(EventType type) const {
    return std::ranges::any_of(listeners, [type](const auto& entry) { return entry.first == type; });
}

void DisplayObject::dispatch(EventType type) {
    // The route is fixed first, since a listener may rearrange the tree.
    std::vector<DisplayObject*> route;
    for (DisplayObject* stop = this; stop; stop = stop->owner) {
        if (stop->hasEventListener(type)) route.push_back(stop);
    }
    for (DisplayObject* stop : route) {
        // Copied because a listener may add or clear listeners on this same object while the loop
        // runs.
        const auto registered = stop->listeners;
        for (const auto& [wanted, listener] : registered) {
            // `removed` is read anew before each call, so a listener that takes this object out of
            // the tree silences the rest of its listeners.
            if (wanted == type && !stop->removed) listener({type, *this});
        }
    }
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return contentBounds().contains(point) ? this : nullptr;
}
