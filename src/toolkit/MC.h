#pragma once

#include "platform/display/Clip.h"

/// The container of the whole client. Taking one out of its parent releases everything below it and all its
/// listeners, after which it is spent: windows and views are made anew, never reused.
class MC : public Clip {
public:
    /// Adds a new empty container on top and returns it.
    MC& addGroup(Point position = {}) { return add(std::make_shared<MC>(), position); }

    bool addEventListener(EventType type, Listener listener) override;

protected:
    std::shared_ptr<Clip> makePart() const override { return std::make_shared<MC>(); }
    void onRemoval() override;

private:
    bool spent = false;
};

/// A freshly built container that has no parent yet.
using View = std::shared_ptr<MC>;

inline View makeView() {
    return std::make_shared<MC>();
}
