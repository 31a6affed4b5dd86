#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"

class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Container() override;

    /// Puts `child` on top and returns it. One that has another parent is removed from there first.
    template <typename T>
    T& add(const std::shared_ptr<T>& child) {
        insert(child, static_cast<int>(members.size()));
        return *child;
    }
    template <typename T>
    T& add(const std::shared_ptr<T>& child, Point position) {
        child->setPosition(position);
        return add(child);
    }
    /// Adds `child` stretched over `area`.
    template <typename T>
    T& addStretched(const std::shared_ptr<T>& child, const Rect& area) {
        child->setWidth(area.width);
        child->setHeight(area.height);
        return add(child, area.origin());
    }
    /// `index` counts from the bottom and is clamped.
    void insert(std::shared_ptr<DisplayObject> child, int index);
    void remove(DisplayObject& child);
    void removeChildren();

    const Children& children() const { return members; }
    /// -1 for what is not a child.
    int indexOf(const DisplayObject& child) const;

    /// Children show, and take the pointer, only inside `area`.
    void setMask(const Rect& area);
    /// With false, the container itself is hit in place of its children.
    void setChildrenTakePointer(bool take) { childrenTakePointer = take; }

    Rect contentBounds() const override;
    DisplayObject* hitTest(Point point) override;
    void draw(DrawList& list, const DrawState& state) const override;

protected:
    void contentChanged() override;

private:
    friend class DisplayObject;

    static void release(const std::shared_ptr<DisplayObject>& child);
    bool masks(const DisplayObject& child) const { return mask && child.maskable; }

    Children members;
    std::optional<Rect> mask;
    mutable std::optional<Rect> cachedBounds;
    bool childrenTakePointer = true;
};
