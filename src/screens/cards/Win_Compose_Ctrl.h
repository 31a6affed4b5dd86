#pragma once

#include "core/records/Recipe.h"
#include "core/window/Win_Ctrl.h"
#include "screens/common/BottomTabs.h"
#include "screens/common/TileGrid.h"

/// Turns fragments and silver into an item: the recipes on the right, the selected one on the left.
class Win_Compose_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    static constexpr TileGrid::Layout kGrid{"bg.winboardNM2MC", {428, 40}, {16, 10}, 3, {160, 185}};
    static constexpr Point kComposePlace = BottomTabs::place(0);

    static View recipeTile(const Main& rt, const Recipe& recipe);
    static void compose(Main& rt, const Recipe& recipe);

    void update() override;
    void select(const Recipe& recipe);
    const Recipe& selection() const { return currentItemEle; }

private:
    void addFrame() override;
    void updateList();
    void updateView();
    void addSelection(MC& view, MC& furnace);

    /// The selected recipe; its id is 0 while there is none.
    std::int64_t currentItemId = 0;
    Recipe currentItemEle{{}};
    Layer list{*this}, recipeView{*this}, money{*this};
};
