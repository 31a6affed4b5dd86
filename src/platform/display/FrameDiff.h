#pragma once

#include "platform/display/Damage.h"
#include "platform/display/DrawList.h"

/// Where frames have changed, in the layout's coordinates. Changed texts are kept as they were drawn, since
/// only the renderer knows how far their pixels, and their dark outline, reach beyond their box.
struct FrameChanges {
    /// Beyond this many, texts count by their box alone: placing each costs the renderer a little, where many
    /// change most of the screen is redrawn anyway, and changes kept over many frames stay small.
    static constexpr std::size_t kMostTexts = 16;

    Damage shapes;
    std::vector<DrawCommand> texts;
    /// The boxes of the texts beyond `kMostTexts`.
    Damage textBoxes;

    void add(const DrawCommand& command);
};

/// Adds where `after` may show other pixels than `before`: the old and the new place of every command that is
/// not in both, in the same order among those that are.
void addChanges(const DrawList& before, const DrawList& after, FrameChanges& changes);
