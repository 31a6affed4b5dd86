/*
 * Opens, replaces and closes the windows of the game. The list in WindowKinds.def is expanded
 * twice: once into the add, remove and update methods of each kind, and once into the tests by
 * which `close` picks what to remove. Opening attaches a window, records it in its slot and then
 * draws it. Windows that make the guide's veil step aside are also counted until they are removed.
 */
#include "core/window/Windows.h"

#include <limits>

#include "core/Main.h"
#include "screens/battle/Win_Attack_Ctrl.h"
#include "screens/battle/Win_Award_Ctrl.h"
#include "screens/battle/Win_Boss_Ctrl.h"
#include "screens/battle/Win_Challenge_Ctrl.h"
#include "screens/battle/Win_Drop_Ctrl.h"
#include "screens/battle/Win_Explain_Ctrl.h"
#include "screens/battle/Win_Fight_Ctrl.h"
#include "screens/battle/Win_Health_Ctrl.h"
#include "screens/battle/Win_Ranking_Ctrl.h"
#include "screens/battle/Win_Result_Ctrl.h"
#include "screens/battle/Win_Rob_Ctrl.h"
#include "screens/cards/Win_Bag_Ctrl.h"
#include "screens/cards/Win_Bless_Ctrl.h"
#include "screens/cards/Win_CardChange_Ctrl.h"
#include "screens/cards/Win_CardList_Ctrl.h"
#include "screens/cards/Win_CardUpgrade_Ctrl.h"
#include "screens/cards/Win_Char_Ctrl.h"
#include "screens/cards/Win_Compose_Ctrl.h"
#include "screens/cards/Win_Defend_Ctrl.h"
#include "screens/cards/Win_Improve_Ctrl.h"
#include "screens/cards/Win_Recruit_Ctrl.h"
#include "screens/cards/Win_Show_Ctrl.h"
#include "screens/cards/Win_Supplier_Ctrl.h"
#include "screens/entry/Game_Newhand_Ctrl.h"
#include "screens/entry/Game_Start_Ctrl.h"
#include "screens/entry/Game_Story_Ctrl.h"
#include "screens/entry/Main_Info_Ctrl.h"
#include "screens/entry/Main_Menu_Ctrl.h"
#include "screens/entry/Main_Scene_Ctrl.h"
#include "screens/entry/Server_Bind_Ctrl.h"
#include "screens/entry/Server_Join_Ctrl.h"
#include "screens/entry/Server_Login_Ctrl.h"
#include "screens/entry/Server_Logout_Ctrl.h"
#include "screens/entry/Server_Register_Ctrl.h"
#include "screens/entry/Server_Select_Ctrl.h"
#include "screens/guild/Guild_Alert_Ctrl.h"
#include "screens/guild/Guild_Apply_Ctrl.h"
#include "screens/guild/Guild_Creat_Ctrl.h"
#include "screens/guild/Guild_Fight_Ctrl.h"
#include "screens/guild/Guild_Info_Ctrl.h"
#include "screens/guild/Guild_Join_Ctrl.h"
#include "screens/guild/Guild_List_Ctrl.h"
#include "screens/guild/Guild_Msg_Ctrl.h"
#include "screens/guild/Guild_Order_Ctrl.h"
#include "screens/guild/Guild_Password_Ctrl.h"
#include "screens/guild/Guild_Winfo_Ctrl.h"
#include "screens/guild/Guild_Wlist_Ctrl.h"
#include "screens/shop/Win_Board_Ctrl.h"
#include "screens/shop/Win_Daily_Ctrl.h"
#include "screens/shop/Win_Friendp_Ctrl.h"
#include "screens/shop/Win_Info_Ctrl.h"
#include "screens/shop/Win_Msg_Ctrl.h"
#include "screens/shop/Win_NewLandAward_Ctrl.h"
#include "screens/shop/Win_News_Ctrl.h"
#include "screens/shop/Win_Palace_Ctrl.h"
#include "screens/shop/Win_Pay_Ctrl.h"
#include "screens/shop/Win_Payszf_Ctrl.h"
#include "screens/shop/Win_Postbox_Ctrl.h"
#include "screens/shop/Win_Rename_Ctrl.h"
#include "screens/shop/Win_Set_Ctrl.h"
#include "screens/shop/Win_Shop_Ctrl.h"
#include "screens/shop/Win_Sign_Ctrl.h"
#include "screens/shop/Win_Tgift_Ctrl.h"
#include "toolkit/Func.h"

namespace {

// Bits that a window kind combines to say which calls close it. A kind with only `kLogoutOnly` (8)
// survives `cleanMC`, which wants 1 + 2 + 4 = 7, but not `removePlayerWindows`, which wants 15.
// `kNoCloser` matches none of them.
constexpr int kNoCloser = 0, kClean = 1, kCleanWins = 2, kCleanMC = 4, kLogoutOnly = 8;
constexpr int kSceneLayer = 0, kInfoLayer = 1, kMenuLayer = 2, kOnTop = std::numeric_limits<int>::max();

}  // namespace

template <typename Window, typename... Arguments>
void Windows::openWindow(WindowSlot<Window>& slot, int layer, const Arguments&... arguments) {
    const std::shared_ptr<Screen> window(new Window(root, arguments...));
    // Comes before `open`, which counts on the screen being attached.
    root.insert(window, layer);
    // Filled before `open`, so that code which runs during the opening already finds the window in
    // its slot.
    slot.hold(*window);
    window->open();
    watchGuideVeil(*window);
}

void Windows::watchGuideVeil(Screen& window) {
    const GuideVeil relation = window.guideVeil();
    // A window that has closed itself while opening is not counted, as its end would not be heard.
    if (relation == GuideVeil::Covers || window.isRemoved()) return;
    // A count and not a flag, as several such windows may be open: with two, closing one leaves 1
    // and `isOpen` stays true.
    ++uncovered[relation];
    // The removal of every part of the window passes here too.
    window.addEventListener(EventType::Removed, [this, relation, &window](const Event& event) {
        if (&event.target != &window) return;
        // Lowered before the notice below, so that `isOpen` already gives the new answer there.
        --uncovered[relation];
        onGuideVeilChange();
    });
    onGuideVeilChange();
}

bool Windows::isOpen(GuideVeil relation) const {
    // Looks up without inserting, so a relation that was never counted simply reads as not open.
    const auto found = uncovered.find(relation);
    return found != uncovered.end() && found->second > 0;
}

#define WINDOW_ARGUMENTS_NONE
// The comma belongs to the macro, so that a kind without arguments expands to `openWindow(field,
// layer)` with no comma left over.
#define WINDOW_ARGUMENTS_CALLER , caller
#define WINDOW_ARGUMENTS_CALLER_AND_DATUM , caller, datum

// `arguments` is a word pasted onto two macro names, one for the parameter list and one for the
// call, so the two must stay in step. `update` removes the open window and builds a new one, so
// whatever the old object held is lost; `add` removes nothing first.
#define WINDOW(kind, Class, field, arguments, layer, closers)   \
    void Windows::add##kind(WINDOW_PARAMETERS_##arguments) {    \
        openWindow(field, layer WINDOW_ARGUMENTS_##arguments);  \
    }                                                           \
    void Windows::remove##kind() {                              \
        Func::rm(field.screen());                               \
    }                                                           \
    void Windows::update##kind(WINDOW_PARAMETERS_##arguments) { \
        remove##kind();                                         \
        openWindow(field, layer WINDOW_ARGUMENTS_##arguments);  \
    }
#include "core/window/WindowKinds.def"
#undef WINDOW

void Windows::clean(const Caller& caller) {
    close(kClean, caller);
}

void Windows::cleanWins(const Caller& caller) {
    close(kCleanWins, caller);
}

void Windows::cleanMC() {
    // No caller is passed, so only the home scene is shown again.
    close(kClean | kCleanWins | kCleanMC, {});
}

void Windows::removePlayerWindows() {
    close(kClean | kCleanWins | kCleanMC | kLogoutOnly, {});
}

void Windows::close(int wanted, const Caller& caller) {
    // The caller and the home scene are made visible even if no window matches.
    if (caller) caller->setVisible(true);
    main_Scene_Ctrl.show();
// The parentheses around `closers` matter for combined bits: with `wanted` 2 and closers 1 | 4, `2
// & (1 | 4)` is 0, but `2 & 1 | 4` would be 4 and close the window wrongly.
#define WINDOW(kind, Class, field, arguments, layer, closers) \
    if (wanted & (closers)) remove##kind();
#include "core/window/WindowKinds.def"
#undef WINDOW
}
