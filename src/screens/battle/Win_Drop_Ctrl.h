#pragma once

#include "core/records/RewardPreviews.h"
#include "core/window/Win_Ctrl.h"

/// What a mode pays out: the packs of the world boss or the arena, or the fame ladder's table. Its opener
/// stays open beneath it.
class Win_Drop_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    /// The values of the root's `currentDropType`.
    enum Preview { WorldBoss = 1, Arena, Ladder };

    /// Opens the window, and fetches its data the first time.
    static void show(Main& rt, Preview preview);

    void update() override;

private:
    struct PackLayout;

    void addFrame() override;
    void addPacks(MC& view, const Value& packs, const PackLayout& layout);
    void addPackDetails(MC& view, const RewardPack& pack, const PackLayout& layout);
    void addInfoRanking(MC& view);

    Layer info_MC{*this};
    /// The selected pack, from 1.
    int currentDropId = 1;
};
