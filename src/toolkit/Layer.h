#pragma once

#include "toolkit/MC.h"

/// A changing region of a window: `rebuild` drops what it showed and returns a fresh container to draw into.
class Layer {
public:
    explicit Layer(Container& owner) : owner(owner) {}

    /// The first container goes on top of the owner's children; each later one takes its predecessor's place.
    MC& rebuild(Point position = {});
    /// Drops the container. The next one goes on top again.
    void clear();

    MC* get() const { return content.get(); }
    MC* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Container& owner;
    Ref<MC> content;
};
