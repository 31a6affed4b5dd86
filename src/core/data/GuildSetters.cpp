/*
 * Turns guild replies into stored data and redrawn windows. `guildRoutes` hands the table at the
 * end to the reply pipeline, which picks one setter by the request's source or, for an action, by
 * the key that the reply echoes. The setter stores the members that came on the root and redraws
 * the windows that show them, often together with the main scene. Where several requests share a
 * setter, `code` tells them apart.
 */
#include "core/Main.h"
#include "core/Navigation.h"
#include "core/data/GuildCodes.h"
#include "core/data/Routes.h"
#include "screens/guild/Guild_Fight_Ctrl.h"

// The guild card and the membership are common keys, and so already stored when these setters run.

namespace {

template <typename Window>
void redrawWithScene(Main& rt, const WindowSlot<Window>& window) {
    window.update();
    rt.main_Scene_Ctrl.update();
}

void showGuildCard(Main& rt) {
    rt.removeGuildCreat();
    rt.currentGuildType = Guild_Ctrl::Info;
    rt.updateGuildInfo();
    redrawWithScene(rt, rt.guild_Info_Ctrl);
}

void setGuild(Main& rt, const Value& reply, int code) {
    const bool accepted = reply["cgb"].isSet();
    // The news is stored before the check below, so a plain or donate reply without `cgb` still
    // refreshes it.
    if (code == GuildCode::kPlain || code == GuildCode::kDonate) store(rt.oGnews, reply["gnews"]);
    // A donation goes on without `cgb`: it skips `cleanWins` but still redraws the guild info with
    // the news stored above.
    if (!accepted && code != GuildCode::kDonate) return;
    switch (code) {
        case GuildCode::kPlain: return showGuildCard(rt);
        case GuildCode::kDonate:
            if (accepted) rt.cleanWins();
            return rt.guild_Info_Ctrl.update();
        case GuildCode::kVicePassword:
        case GuildCode::kMasterPassword: rt.removeGuildAlert(); return rt.guild_Info_Ctrl.update();
        case GuildCode::kRename: rt.cleanWins(); return redrawWithScene(rt, rt.guild_Info_Ctrl);
    }
}

void setGuildList(Main& rt, const Value& reply, int) {
    if (store(rt.oGlist, reply["glist"])) redrawWithScene(rt, rt.guild_Join_Ctrl);
}

/// Only a new list ends the selection, so that the prompt can be confirmed again after a wrong password.
void setGuildUser(Main& rt, const Value& reply, int code) {
    // This runs for code 13 whatever the reply holds, even when it brings no new `gusers`.
    if (code == GuildCode::kHandOver) rt.removeGuildAlert();
    store(rt.oGnews, reply["gnews"]);
    if (store(rt.oGusers, reply["gusers"])) {
        rt.updateGuildList();
        redrawWithScene(rt, rt.guild_List_Ctrl);
        rt.removeGuildPassword();
    }
    if (reply["cgb"]) redrawWithScene(rt, rt.guild_Info_Ctrl);
}

// Each member is tested on its own, so one reply can refresh the applicants, the members and the
// card; with all three present the scene is redrawn three times.
void setGuildUserst(Main& rt, const Value& reply, int) {
    if (store(rt.oGuserst, reply["guserst"])) redrawWithScene(rt, rt.guild_Apply_Ctrl);
    if (store(rt.oGusers, reply["gusers"])) redrawWithScene(rt, rt.guild_List_Ctrl);
    if (reply["cgb"]) redrawWithScene(rt, rt.guild_Info_Ctrl);
}

void setGuildMsg(Main& rt, const Value& reply, int) {
    if (store(rt.oGmsg, reply["gmsg"])) redrawWithScene(rt, rt.guild_Msg_Ctrl);
}

void setGuildBinfo(Main& rt, const Value& reply, int) {
    if (store(rt.oGbinfo, reply["gbinfo"])) redrawWithScene(rt, rt.guild_Fight_Ctrl);
}

void setGuildBsort(Main& rt, const Value& reply, int) {
    if (!store(rt.oGbsort, reply["gbsort"])) return;
    // `updateOrder` is called on the window itself, so the slot has to be tested first; the scene
    // is redrawn even when that window is closed.
    if (rt.guild_Fight_Ctrl) rt.guild_Fight_Ctrl->updateOrder();
    rt.main_Scene_Ctrl.update();
}

void setGuildOrder(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oGorder, reply["gorder"], rt.guild_Order_Ctrl);
}

// New boss data does not redraw a window but opens the flag war scene, and without `gwboss` the
// player stays in the current scene.
void setGuildWBoss(Main& rt, const Value& reply, int) {
    if (store(rt.oGwboss, reply["gwboss"])) Open::scene(rt, SceneId::FlagWar);
}

void setGuildWInfo(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oGwinfo, reply["gwinfo"], rt.guild_Winfo_Ctrl);
}

void setGuildWList(Main& rt, const Value& reply, int) {
    storeAndDraw(rt.oGwlist, reply["gwlist"], rt.guild_Wlist_Ctrl);
}

// Without `ctm` the reply changes nothing here, and the guild windows stay.
void setGuildExit(Main& rt, const Value& reply, int) {
    if (!reply["ctm"]) return;
    rt.main_Scene_Ctrl.update();
    rt.clean();
    rt.cleanWins();
}

// A `glist` request goes to `setGuildList` by its source, while an action whose reply echoes `j13`
// goes to `setGuildUser`. An empty column matches no reply.
constexpr Route kRoutes[] = {
    {"guild", "j1 j8 j12 j14 j15", setGuild},
    {"glist", "j2 j3", setGuildList},
    {"gusers", "j6 j9 j10 j13", setGuildUser},
    {"guserst", "j4 j5 j19", setGuildUserst},
    {"gmsg", "j16", setGuildMsg},
    {"gbinfo", "", setGuildBinfo},
    {"gbsort", "", setGuildBsort},
    {"gorder", "", setGuildOrder},
    {"gwboss", "n1 n3", setGuildWBoss},
    {"gwinfo", "", setGuildWInfo},
    {"gwlist", "", setGuildWList},
    {"", "j7 j17", setGuildExit},
};

}  // namespace

Routes guildRoutes() {
    return kRoutes;
}
