#pragma once

#include <span>

#include "core/window/WindowSlot.h"
#include "platform/io/Value.h"

class Main;

/// Which setter takes a reply. A setter stores what the reply carries on the root and redraws what shows it.
struct Route {
    using Setter = void (*)(Main& rt, const Value& reply, int code);

    /// Separated by spaces: the requests' sources, and the action keys that replies echo.
    std::string_view sources, keys;
    Setter setter;
};
using Routes = std::span<const Route>;

/// Each area's setters stand in one file with its table.
Routes entryRoutes();
Routes battleRoutes();
Routes cardRoutes();
Routes payRoutes();
Routes guildRoutes();
Routes palaceRoutes();

/// Stores a reply's member if it is there, and says whether it was.
inline bool store(Value& field, const Value& member) {
    if (member) field = member;
    return member.isSet();
}

/// As `store`, and then redraws the window that shows the field, if it is open.
template <typename Window>
bool storeAndDraw(Value& field, const Value& member, const WindowSlot<Window>& window) {
    if (!store(field, member)) return false;
    window.update();
    return true;
}
