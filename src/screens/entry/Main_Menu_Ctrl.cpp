/*
 * Builds the menu bar from the level gates and keeps track of where each button stands. A full
 * rebuild ends in update, which only switches the badges and can run alone whenever the pending
 * record changes. The world ticker has its own layer, so new messages do not disturb the buttons.
 * The recorded places and the badge references also let other code find a button or make a copy
 * that looks the same.
 */
#include "screens/entry/Main_Menu_Ctrl.h"

#include "core/Main.h"
#include "core/Navigation.h"
#include "core/records/LevelGates.h"
#include "core/records/Pending.h"
#include "core/records/Version.h"
#include "screens/common/MessageLine.h"
#include "screens/entry/MenuButtons.h"
#include "toolkit/Func.h"
#include "toolkit/views/Counters.h"

namespace {

using Gate = LevelGates::Menu;

constexpr Point kTickerPlace{150, 480}, kRedBadgePlace{64, -2};
constexpr Colour kTickerHighlight = 0x00F6FF;
constexpr MessageStyle kTickerStyle{.size = 16,
                                    .notice = kYellow,
                                    .angled = kTickerHighlight,
                                    .braced = kTickerHighlight,
                                    .cardColour = &Quality::colour,
                                    .isGiven = isSetAsSent};

// Makes one plain function for each scene, because addButton takes a function pointer, which
// cannot carry a scene id with it.
template <SceneId id>
void showScene(Main& rt) {
    Open::scene(rt, id);
}

/// Hidden until `update`.
MC& addBadge(MC& button, const View& badge, Point place) {
    badge->setVisible(false);
    return button.add(badge, place);
}

// A button that is still locked has no badge, so an empty reference is passed over.
void show(const Ref<MC>& badge, bool visible) {
    if (badge) badge->setVisible(visible);
}

}  // namespace

void Main_Menu_Ctrl::updateMenu() {
    const LevelGates gates{rt};
    MC& menu = menu_MC.rebuild();
    // Emptied along with the buttons, so that placeOf does not report one from an earlier build.
    places.clear();
    menu.add(FuncRes::getResByName("menu.menuwall"), {-160, 554});
    if (gates.menu(Gate::WorldMessages).isOpen())
        menu.add(FuncRes::getResByName("bg.worldtipbg"), kTickerPlace);
    addButton(menu, MenuButtons::kCampaign, MenuButtons::kCampaignPlace, Open::battleHub);
    addRow(menu);

    const bool canImprove = gates.menu(Gate::Improve).isOpen();
    if (canImprove)
        addButton(menu, MenuButtons::kImprove, MenuButtons::kImprovePlace, showScene<SceneId::Improve>);
    // While Improve is locked the info button moves right to x 835, into the space that Improve
    // would take; once it opens, info stands at 695.
    MC& info = addButton(menu, MenuButtons::kInfo, {canImprove ? 695.0 : 835.0, 557}, Open::playerInfo);
    menuBtn8Tip = addBadge(info, FuncRes::getResMCById("icon.iconnewMC"), {72, -4});
    // New badges start hidden, so a rebuild would lose them without this call.
    update();
}

void Main_Menu_Ctrl::addRow(MC& menu) {
    const LevelGates gates{rt};
    int slot = 0;
    const auto next = [&](const char* picture, void (*open)(Main&)) -> MC& {
        // The slot advances only when a button is really made. With Palace locked, Guild takes
        // slot 2 at x 150 + 2 * 109 = 368, and no gap is left.
        return addButton(menu, picture, MenuButtons::rowPlace(slot++), open);
    };
    const auto badged = [](MC& button) -> MC& {
        return addBadge(button, FuncGame::getRedTipSmall("N"), kRedBadgePlace);
    };

    next(MenuButtons::kTeam, showScene<SceneId::Team>);
    menuBtn4Tip = badged(next(MenuButtons::kStore, showScene<SceneId::Store>));
    if (gates.menu(Gate::Palace).isOpen()) menuBtn5Tip = badged(next(MenuButtons::kPalace, Open::palace));
    if (gates.menu(Gate::Guild).isOpen())
        menuBtn6Tip = badged(next(MenuButtons::kGuild, showScene<SceneId::Guild>));
    if (gates.menu(Gate::Market).isOpen()) next(MenuButtons::kMarket, showScene<SceneId::Market>);
}

MC& Main_Menu_Ctrl::addButton(MC& parent, const char* picture, Point place, void (*open)(Main&)) {
    // The map keeps a view of the name and not a copy, so the picture must be a literal or another
    // string that outlives the map.
    places[picture] = place;
    MC& button = parent.addGroup(place);
    button.add(FuncRes::getResBtnById(picture));
    Func::click(button, [this, open] {
        // The home scene is shown before the target opens, for every button made here, the speak
        // button too.
        rt.main_Scene_Ctrl.show();
        open(rt);
    });
    return button;
}

std::optional<Point> Main_Menu_Ctrl::placeOf(std::string_view picture) const {
    const auto found = places.find(picture);
    return found == places.end() ? std::nullopt : std::optional(found->second);
}

// The copy has no click action of its own. Its badge follows the visibility of the original at
// this moment and does not change later.
View Main_Menu_Ctrl::copyOf(const char* picture) const {
    View copy = makeView();
    copy->add(FuncRes::getResBtnById(picture));
    // Pointers to the references, so the table reads the members as they are now without copying
    // them.
    const std::pair<std::string_view, const Ref<MC>*> badges[] = {{MenuButtons::kStore, &menuBtn4Tip},
                                                                  {MenuButtons::kPalace, &menuBtn5Tip},
                                                                  {MenuButtons::kGuild, &menuBtn6Tip}};
    for (const auto& [button, badge] : badges) {
        if (button == picture && *badge && (*badge)->isVisible())
            copy->add(FuncGame::getRedTipSmall("N"), kRedBadgePlace);
    }
    return copy;
}

void Main_Menu_Ctrl::update() {
    const Pending pending{rt.oCph};
    show(menuBtn4Tip, pending.has(Pending::StoreGifts));
    show(menuBtn5Tip, pending.has(Pending::Palace));
    show(menuBtn6Tip, pending.has(Pending::FlagWar));
    // The badge for a newer build is limited to mobile, whatever the version record says.
    show(menuBtn8Tip, rt.isMobile() && Version{rt.oVer}.hasNewerBuildThan(rt.gameVerCode));
}

// The layer is emptied first, so a missing scroll or a closed gate leaves no old ticker behind.
// The strip and the speak button need only those two; the text also needs a first message and the
// player record, whose id is passed to messageLine.
void Main_Menu_Ctrl::updateWorld() {
    MC& world = world_MC.rebuild();
    if (!rt.oScroll || !LevelGates{rt}.menu(Gate::WorldMessages).isOpen()) return;
    MC& ticker = world.add(FuncRes::getResMCById("bg.worldtipbgMC"), kTickerPlace);
    addButton(world, "action.speakBTN", {754, 472}, Open::worldBoard);

    const WorldMessage first{WorldMessage::listOf(rt.oScroll)[0]};
    if (!rt.oCub || !first) return;
    ticker.add(messageLine({14, 4, 576, 26}, first, Player{rt.oCub}.id(), kTickerStyle)).setWordWrap(false);
}
