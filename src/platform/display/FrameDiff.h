#pragma once

#include "platform/display/Damage.h"
#include "platform/display/DrawList.h"

/// Where frames have changed, in the layout's coordinates. Texts are apart, since their dark outline reaches
/// a few pixels beyond their box.
struct FrameChanges {
    Damage shapes, texts;

    void add(const DrawCommand& command) { (command.text ? texts : shapes).add(command.visibleArea()); }
};

/// Adds where `after` may show other pixels than `before`: the old and the new place of every command that is
/// not in both, in the same order among those that are.
void addChanges(const DrawList& before, const DrawList& after, FrameChanges& changes);
