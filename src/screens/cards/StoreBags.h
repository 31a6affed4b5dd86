#pragma once

#include "core/records/LevelGates.h"
#include "screens/common/SceneFigure.h"
#include "toolkit/views/ItemTiles.h"

/// One of the storehouse's four bags: a figure in the scene, and a tab of the bag window.
struct StoreBag {
    static constexpr int kGiftType = 1;

    /// From 0.
    int position;
    int type;
    SceneFigure keeper;

    bool isOpen(const LevelGates& gates) const {
        return type == kGiftType || gates.storeTab(position).isOpen();
    }
};

inline constexpr StoreBag kStoreBags[] = {
    {0, StoreBag::kGiftType, {110006, "礼包", {90, 275}}},
    {1, 2, {109001, "材料", {290, 225}}},
    {2, kFragmentKind, {108004, "碎片", {500, 225}}},
    {3, 4, {108003, "符文", {700, 275}}},
};
