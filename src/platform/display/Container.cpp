/*
 * Keeps the children in a list, bottom first, and derives bounds, hit tests and drawing from it.
 * Adding or taking out a child updates its back pointer along with the list and ends in
 * `contentChanged`, which drops the cached bounds and passes the news up. Drawing walks the list
 * from the bottom, hit testing from the top.
 */
#include "platform/display/Container.h"

#include <utility>

#include "platform/Runtime.h"

Container::~Container() {
    // A child that is also held elsewhere outlives the container, so its back pointer must not
    // dangle. No `Removed` event goes out here.
    for (const auto& child : members) {
        child->owner = nullptr;
        child->removed = true;
    }
}

void Container::insert(std::shared_ptr<DisplayObject> child, int index) {
    if (child->owner == this) {
        // A move within the same parent is no removal, so no event is sent. `index` counts without
        // the child: moving A to 2 in A, B, C gives B, C, A.
        std::erase(members, child);
    } else if (child->owner) {
        child->owner->remove(*child);
    }
    child->owner = this;
    child->removed = false;
    members.insert(members.begin() + std::clamp(index, 0, static_cast<int>(members.size())),
                   std::move(child));
    contentChanged();
}

void Container::remove(DisplayObject& child) {
    if (child.owner != this) return;
    const auto held = child.shared_from_this();
    release(held);
    std::erase(members, held);
    contentChanged();
}

void Container::removeChildren() {
    // The list is emptied first, so a listener that adds a child does not disturb this walk, and
    // the new child stays.
    for (const auto& child : std::exchange(members, {})) {
        release(child);
    }
    contentChanged();
}

void Container::release(const std::shared_ptr<DisplayObject>& child) {
    // The owner is still set here, so the event can climb to the ancestors. `dispatch` skips
    // listeners of a removed object, hence the flag is set only afterwards.
    child->dispatch(EventType::Removed);
    child->onRemoval();
    child->owner = nullptr;
    child->removed = true;
    Runtime::current().freeAfterTurn(child);
}

int Container::indexOf(const DisplayObject& child) const {
    const auto found = std::ranges::find(members, &child, &std::shared_ptr<DisplayObject>::get);
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

void Container::setMask(const Rect& area) {
    mask = area;
    contentChanged();
}

void Container::contentChanged() {
    cachedBounds.reset();
    DisplayObject::contentChanged();
}

Rect Container::contentBounds() const {
    if (!cachedBounds) {
        Rect covered;
        for (const auto& child : members) {
            if (!child->isDrawn()) continue;
            covered = covered.united(masks(*child) ? child->bounds().intersected(*mask) : child->bounds());
        }
        cachedBounds = covered;
    }
    return *cachedBounds;
}

DisplayObject* Container::hitTest(Point point) {
    if (!contentBounds().contains(point)) return nullptr;
    for (auto above = members.rbegin(); above != members.rend(); ++above) {
        DisplayObject& child = **above;
        if (!child.isDrawn() || (masks(child) && !mask->contains(point))) continue;
        if (DisplayObject* hit = child.hitTest(child.transform().unapply(point))) {
            return childrenTakePointer ? hit : this;
        }
    }
    return nullptr;
}

void Container::draw(DrawList& list, const DrawState& state) const {
    const Rect maskedClip = mask ? state.transform.apply(*mask).intersected(state.clip) : state.clip;
    for (const auto& child : members) {
        if (!child->isDrawn()) continue;
        const DrawState inner{state.transform * child->transform(), masks(*child) ? maskedClip : state.clip,
                              state.alpha * child->opacity};
        // A child wholly outside the clip is skipped together with everything below it.
        if (!inner.transform.apply(child->contentBounds()).intersected(inner.clip).isEmpty()) {
            child->draw(list, inner);
        }
    }
}
