/*
 * Fills the courtyard with figures that open the guild's windows. `update` reads the membership in
 * `rt.oCtm` and draws either the member's figures or the outsider's; the ranking figure belongs to
 * both and differs in its place. Most taps send a request, while `openCreation` draws its window
 * directly.
 */
#include "screens/guild/Scene_Guild_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "core/records/Membership.h"
#include "core/records/Pending.h"
#include "screens/common/SceneFigure.h"
#include "screens/guild/Guild_Ctrl.h"
#include "toolkit/Colours.h"
#include "toolkit/assets/PackageArt.h"
#include "toolkit/views/Scenery.h"

using FuncSetData::getData;

namespace {

constexpr int kSteward = FuncGame::kMaid, kMinister = 106001;

constexpr std::pair<Guild_Ctrl::Tab, SceneFigure> kTabFigures[] = {
    {Guild_Ctrl::Info, {kSteward, "宗府", {20, 270}}},
    {Guild_Ctrl::Members, {101002, "属员", {165, 195}}},
    {Guild_Ctrl::Board, {103004, "议事", {300, 280}}},
    {Guild_Ctrl::Campaign, {102007, "征讨", {490, 280}}},
};
constexpr SceneFigure kFlagWar{101005, "抢夺", {625, 195}};
constexpr SceneFigure kCreate{kSteward, "创建", {150, 250}}, kJoin{110006, "加入", {398, 275}};
constexpr Point kMemberRankingPlace{770, 270}, kOutsiderRankingPlace{646, 250};

}  // namespace

void Scene_Guild_Ctrl::addFrame() {
    add(FuncGame::getBackGroupById3(rt, "scenebg106"));
}

void Scene_Guild_Ctrl::update() {
    MC& yard = figures.rebuild();
    const Membership membership{rt.oCtm};
    if (membership.isInGuild()) {
        updateGuild(yard);
    } else if (membership) {
        // A record that tests false draws no figures, so creating and joining are not offered
        // before the membership is known.
        updateTemp(yard);
    }
}

void Scene_Guild_Ctrl::updateGuild(MC& yard) {
    // The closure takes its own copy of the tab, since it runs long after the loop has ended.
    for (const auto& [tab, figure] : kTabFigures)
        figure.addTo(yard, rt, false, [this, tab = tab] { Guild_Ctrl::openTab(rt, tab); });
    MC& general = kFlagWar.addTo(yard, rt, false, [this] { getData(rt, {.action = "gwboss"}); });
    if (Pending{rt.oCph}.has(Pending::FlagWar)) SceneFigure::addRedMark(general);
    addRanking(yard, kMemberRankingPlace);
}

void Scene_Guild_Ctrl::updateTemp(MC& yard) {
    const auto addGated = [&](const SceneFigure& figure, LevelGates::Guild entry, Func::Action open) {
        const LevelGate gate = LevelGates{rt}.guild(entry);
        // A player level of 0 counts as closed whatever the gate answers. A closed entry shows as
        // a shadow and gets no action.
        if (gate.playerLevel == 0 || !gate.isOpen()) return figure.addShadowTo(yard);
        figure.addTo(yard, rt, gate.isNew(), std::move(open));
    };
    // An applicant finds a waiting figure without a tap where the creation figure would stand, but
    // can still open the list of guilds, if its gate allows.
    if (Membership{rt.oCtm}.role() == GuildRole::Applicant) {
        yard.add(FuncGame::getNPC(rt, {kSteward, "等待审核", kGold}), kCreate.place);
    } else {
        addGated(kCreate, LevelGates::Guild::Create, [this] { openCreation(); });
    }
    addGated(kJoin, LevelGates::Guild::Join, [this] { openGuildList(); });
    addRanking(yard, kOutsiderRankingPlace);
}

void Scene_Guild_Ctrl::addRanking(MC& yard, Point place) {
    SceneFigure{kMinister, "排行", place}.addTo(yard, rt, false, [this] {
        rt.updateGuildOrder();
        getData(rt, {.action = "gorder"});
    });
}

void Scene_Guild_Ctrl::openCreation() {
    // The window is made first, as the next line draws it.
    rt.updateGuildCreat();
    rt.guild_Creat_Ctrl.update();
}

void Scene_Guild_Ctrl::openGuildList() {
    rt.updateGuildJoin();
    getData(rt, {.action = "glist"});
}
