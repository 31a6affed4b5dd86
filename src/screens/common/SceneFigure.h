#pragma once

#include "toolkit/Func.h"

class RootBase;

/// A figure of a home scene that leads to a window.
struct SceneFigure {
    int fighterId;
    const char* caption;
    Point place;

    /// Already at its place.
    View build(const RootBase& rt, bool isNew) const;
    /// Adds the figure and binds its tap.
    MC& addTo(Container& scene, const RootBase& rt, bool isNew, Func::Action open) const;
    /// The silhouette that stands there while the feature is locked.
    void addShadowTo(Container& scene) const;
    /// The red "N" on the name plate of a figure that has been added.
    static void addRedMark(MC& figure);
};
