/*
 * Takes the player to the place where a task is done, by looking up the task's type in a table of
 * scenes and openers.
 */
#include "screens/shop/TaskShortcuts.h"

#include "core/Main.h"
#include "core/Navigation.h"

namespace {

// Makes a separate function for each kind of card, because the plain pointer in `Shortcut` cannot
// carry a captured kind.
template <CardKind kind>
void improve(Main& rt) {
    Open::freshCardsToImprove(rt, kind);
}

struct Shortcut {
    int type;
    /// Without one, the scene stays as it is.
    std::optional<SceneId> scene;
    // May be null, as for type 5, where the scene is all that opens.
    void (*open)(Main&);
};

constexpr Shortcut kShortcuts[] = {
    {1, SceneId::Battle, Open::campaign},
    {2, SceneId::Market, Open::freshRecruit},
    {3, SceneId::Market, Open::freshBless},
    {4, SceneId::Market, Open::freshCompose},
    {5, SceneId::Guild, nullptr},
    {6, SceneId::Palace, Open::freshPalace},
    {7, SceneId::Battle, Open::arena},
    {8, SceneId::Battle, Open::worldBoss},
    {9, std::nullopt, Open::topUp},
    {10, SceneId::Improve, improve<CardKind::Character>},
    {11, SceneId::Improve, improve<CardKind::Equipment>},
    {12, SceneId::Improve, improve<CardKind::Skill>},
    {13, SceneId::Battle, Open::ladder},
    {14, SceneId::Battle, Open::plunder},
    {15, SceneId::Store, Open::giftBag},
    {16, std::nullopt, Open::freshStamina},
    {17, SceneId::Market, Open::freshSupplier},
};

}  // namespace

void followTask(Main& rt, int type) {
    const Shortcut* shortcut = std::ranges::find(kShortcuts, type, &Shortcut::type);
    // A type without a row just redraws the present scene.
    if (shortcut == std::end(kShortcuts)) return rt.main_Scene_Ctrl.update();
    // The scene comes first, so that the opener works on top of it.
    Open::scene(rt, shortcut->scene.value_or(rt.currentSceneId));
    if (shortcut->open) shortcut->open(rt);
}
