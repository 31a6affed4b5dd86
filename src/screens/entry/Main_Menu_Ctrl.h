#pragma once

#include "core/window/Screen.h"

/// The menu bar: the scene buttons with their badges, and the world-message ticker.
class Main_Menu_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override { updateMenu(); }
    /// Shows or hides the badges.
    void update() override;
    /// Rebuilds the buttons, adding those that a new level has unlocked.
    void updateMenu();
    void updateWorld();
    /// Where the button with that picture stands; nowhere while it is locked.
    std::optional<Point> placeOf(std::string_view picture) const;
    /// The button with that picture as it shows now, its badge too.
    View copyOf(const char* picture) const;

private:
    void addRow(MC& menu);
    MC& addButton(MC& parent, const char* picture, Point place, void (*open)(Main&));

    Layer menu_MC{*this}, world_MC{*this};
    std::map<std::string_view, Point> places;
    Ref<MC> menuBtn4Tip, menuBtn5Tip, menuBtn6Tip, menuBtn8Tip;
};
