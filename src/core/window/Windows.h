#pragma once

#include <functional>
#include <map>

#include "core/window/PendingUpdates.h"
#include "core/window/WindowSlot.h"
#include "platform/io/Value.h"

#define WINDOW(kind, Class, ...) class Class;
#include "core/window/WindowKinds.def"
#undef WINDOW

#define WINDOW_PARAMETERS_NONE
#define WINDOW_PARAMETERS_CALLER const Caller& caller
#define WINDOW_PARAMETERS_CALLER_AND_DATUM const Caller &caller, const Value &datum

/// The root's registry: at most one window of each kind, always built afresh. Openers call `update<kind>`,
/// then either the window's own `update` or the request whose reply draws it.
class Windows {
public:
#define WINDOW(kind, Class, field, arguments, ...) \
    WindowSlot<Class> field;                       \
    void add##kind(WINDOW_PARAMETERS_##arguments); \
    void remove##kind();                           \
    void update##kind(WINDOW_PARAMETERS_##arguments);
#include "core/window/WindowKinds.def"
#undef WINDOW

    /// The bulk closers: the feature windows, the pop-ups, and both with the fight chain. Each shows the home
    /// scene again, and `caller` if given.
    void clean(const Caller& caller = {});
    void cleanWins(const Caller& caller = {});
    void cleanMC();
    /// Everything of the signed-in player, the home layers included.
    void removePlayerWindows();

    /// Whether a window that stands so to the guide's veil is open.
    bool isOpen(GuideVeil relation) const;
    /// Told when a window that the veil must not cover opens or closes.
    std::function<void()> onGuideVeilChange = [] {};
    PendingUpdates pendingUpdates;

protected:
    explicit Windows(Main& rt) : root(rt) {}
    ~Windows() = default;

private:
    template <typename Window, typename... Arguments>
    void openWindow(WindowSlot<Window>& slot, int layer, const Arguments&... arguments);
    void close(int wanted, const Caller& caller);
    /// Counts `window` while it is open, where the veil must not cover it.
    void watchGuideVeil(Screen& window);

    Main& root;
    std::map<GuideVeil, int> uncovered;
};
