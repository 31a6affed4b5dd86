#include "screens/guild/Scene_Guild_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/LevelGates.h"
#include "core/records/Membership.h"
#include "core/records/Pending.h"
#include "screens/guild/Guild_Ctrl.h"
#include "toolkit/Func.h"
#include "toolkit/views/Counters.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Scenery.h"

using FuncGame::getNPC;
using FuncSetData::getData;

namespace {

struct TabFigure {
    Guild_Ctrl::Tab tab;
    int figureId;
    const char* name;
    Point place;
};

constexpr int kSteward = 101001, kRecruiter = 110006, kGeneral = 101005, kMinister = 106001;
constexpr TabFigure kTabFigures[] = {
    {Guild_Ctrl::Info, kSteward, "宗府", {20, 270}},
    {Guild_Ctrl::Members, 101002, "属员", {165, 195}},
    {Guild_Ctrl::Board, 103004, "议事", {300, 280}},
    {Guild_Ctrl::Campaign, 102007, "征讨", {490, 280}},
};
constexpr Point kFlagWarPlace{625, 195}, kMemberRankingPlace{770, 270};
constexpr Point kCreatePlace{150, 250}, kJoinPlace{398, 275}, kOutsiderRankingPlace{646, 250};
constexpr Point kBadge{118, -10};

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
        updateTemp(yard);
    }
}

void Scene_Guild_Ctrl::updateGuild(MC& yard) {
    for (const TabFigure& figure : kTabFigures) {
        Func::click(yard.add(getNPC(rt, {figure.figureId, figure.name}), figure.place),
                    [this, tab = figure.tab] { Guild_Ctrl::openTab(rt, tab); });
    }
    MC& general = yard.add(getNPC(rt, {kGeneral, "抢夺"}), kFlagWarPlace);
    Func::click(general, [this] { getData(rt, {.action = "gwboss"}); });
    if (Pending{rt.oCph}.has(Pending::FlagWar)) general.add(FuncGame::getRedTipSmall("N"), kBadge);
    addRanking(yard, kMemberRankingPlace);
}

void Scene_Guild_Ctrl::updateTemp(MC& yard) {
    const auto addGated = [&](LevelGates::Guild entry, Npc npc, Point place, Func::Action action) {
        const LevelGate gate = LevelGates{rt}.guild(entry);
        npc.isNew = gate.isNew();
        if (gate.playerLevel != 0 && gate.isOpen()) {
            Func::click(yard.add(getNPC(rt, npc), place), std::move(action));
        } else {
            Pieces::addClip(yard, "action.shadownpcMC", place);
        }
    };
    if (Membership{rt.oCtm}.role() == GuildRole::Applicant) {
        yard.add(getNPC(rt, {kSteward, "等待审核", kGold}), kCreatePlace);
    } else {
        addGated(LevelGates::Guild::Create, {kSteward, "创建"}, kCreatePlace, [this] { openCreation(); });
    }
    addGated(LevelGates::Guild::Join, {kRecruiter, "加入"}, kJoinPlace, [this] { openGuildList(); });
    addRanking(yard, kOutsiderRankingPlace);
}

void Scene_Guild_Ctrl::addRanking(MC& yard, Point place) {
    Func::click(yard.add(getNPC(rt, {kMinister, "排行"}), place), [this] {
        rt.updateGuildOrder();
        getData(rt, {.action = "gorder"});
    });
}

void Scene_Guild_Ctrl::openCreation() {
    rt.updateGuildCreat();
    rt.guild_Creat_Ctrl.update();
}

void Scene_Guild_Ctrl::openGuildList() {
    rt.updateGuildJoin();
    getData(rt, {.action = "glist"});
}
