#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DrawList.h"

class Container;
class DisplayObject;

enum class EventType { PointerDown, Click, FocusIn, Removed };

/// All events travel from their target up through its ancestors.
struct Event {
    EventType type;
    DisplayObject& target;
};
using Listener = std::function<void(const Event&)>;

/// Where and how an object is drawn, accumulated from the stage down.
struct DrawState {
    Transform transform;
    Rect clip;
    double alpha = 1;
};

/// A node of the display tree, always held by `shared_ptr`. Parents own their children. What is taken out of
/// the tree stays valid until the end of the loop's turn, so a handler may close its own window and carry on.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() { ++alive; }
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() { --alive; }

    /// How many exist, on the stage or not: what a hunt for leaks compares.
    static int liveCount() { return alive; }

    /// The symbol that this object shows, if any.
    virtual std::string name() const { return {}; }
    Container* parent() const { return owner; }
    /// True once taken out of its parent: its timers and tweens are over.
    bool isRemoved() const { return removed; }

    Point position() const { return place; }
    double x() const { return place.x; }
    double y() const { return place.y; }
    void setPosition(Point position);
    void setX(double x) { setPosition({x, place.y}); }
    void setY(double y) { setPosition({place.x, y}); }

    double scaleX() const { return stretchX; }
    double scaleY() const { return stretchY; }
    /// A negative factor mirrors.
    void setScale(double x, double y);
    void setRotation(double degrees);
    /// The point of the content that lies at `position`, and about which it turns and scales.
    void setPivot(Point point);

    /// The shown size; setting it scales the object.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    double alpha() const { return opacity; }
    void setAlpha(double alpha);
    bool isVisible() const { return visible; }
    void setVisible(bool isVisible);
    /// Exempts this object from its parent's mask.
    void ignoreMask() { maskable = false; }

    /// What it covers in its own, its parent's and the layout's coordinates.
    virtual Rect contentBounds() const = 0;
    Rect bounds() const { return transform().apply(contentBounds()); }
    Rect stageBounds() const { return stageTransform().apply(contentBounds()); }
    const Transform& transform() const;
    Transform stageTransform() const;

    /// False when the object takes no more listeners.
    virtual bool addEventListener(EventType type, Listener listener);
    bool hasEventListener(EventType type) const;
    void dispatch(EventType type);

    /// The topmost object that takes the pointer at `point`, given in this object's own coordinates.
    virtual DisplayObject* hitTest(Point point);
    virtual void draw(DrawList& list, const DrawState& state) const = 0;

    enum class PointerState { Away, Over, Down };
    virtual void showPointer(PointerState) {}

protected:
    /// Call after the content has changed its looks or its bounds.
    virtual void contentChanged() { placementChanged(); }
    /// Runs when the object is being taken out of its parent, while it is still attached.
    virtual void onRemoval() {}
    void removeEventListeners() { listeners.clear(); }

private:
    friend class Container;

    /// After a change of place, scale, turn or pivot.
    void moved();
    void placementChanged();
    bool isDrawn() const { return visible && opacity > 0; }

    static inline int alive = 0;

    Container* owner = nullptr;
    Point place, pivot;
    double stretchX = 1, stretchY = 1, rotation = 0, opacity = 1;
    /// Follows from the four above; kept, since every frame asks for it, and made again when asked after a
    /// change, since an animation sets them one by one.
    mutable Transform placing;
    mutable bool isPlacingStale = false;
    bool visible = true, maskable = true, removed = false;
    std::vector<std::pair<EventType, Listener>> listeners;
};

/// A pointer to a display object that reads as empty once the object has been removed. This is how anything
/// but a parent keeps hold of one.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : object(object.weak_from_this()) {}

    T* get() const {
        const auto held = object.lock();
        return held && !held->isRemoved() ? static_cast<T*>(held.get()) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<DisplayObject> object;
};
