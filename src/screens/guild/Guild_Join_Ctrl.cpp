/*
 * Lists guilds, lets the player choose one and sends the application, or cancels one that is
 * pending. guildId and mark hold the choice together: a click on a row sets both, clearChoice
 * resets both, and apply reads guildId. The button follows the role in rt.oCtm, so update redraws
 * it along with the list.
 */
#include "screens/guild/Guild_Join_Ctrl.h"

#include "core/Main.h"
#include "core/data/GuildCodes.h"
#include "core/net/Request.h"
#include "core/records/GuildLists.h"
#include "screens/guild/GuildTable.h"
#include "screens/guild/GuildViews.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr GuildTable::Column kColumns[] = {
    {"宗府名称", 280}, {"等级", 90}, {"宗主", 230}, {"人数", 100}, {"选择", 140}};
constexpr GuildTable kTable{kColumns, {60, 195}, 65, 4, 22, "bg.guildrow"};
constexpr std::size_t kChoiceColumn = 4;
constexpr Colour kSettledColour = 0x96FF00;

// Called for rows that take no application. A pending application is tested before membership, and
// the last line covers whatever is left.
GuildTable::Cell whyNotToApply(const ListedGuild& guild) {
    if (guild.isAppliedTo()) return {"已申请", kSettledColour};
    if (guild.isJoined()) return {"已加盟", kSettledColour};
    return {"不可申请", kRed};
}

}  // namespace

void Guild_Join_Ctrl::addFrame() {
    Pieces::addTitle(*this, "title.titleguild02");
    kTable.addBoard(*this);
    updateNav();
}

void Guild_Join_Ctrl::update() {
    updateNav();
    updateInfo();
}

void Guild_Join_Ctrl::updateNav() {
    const bool isPending = Membership{rt.oCtm}.role() == GuildRole::Applicant;
    FuncGame::addButtonSmall(button.rebuild(), GuildViews::kCornerButtonPlace, ButtonStyle::Confirm,
                             isPending ? "取消" : "加入",
                             [this, isPending] { isPending ? cancel() : apply(); });
}

void Guild_Join_Ctrl::updateInfo() {
    // A refreshed list starts with no choice, so no row is marked until the next click.
    clearChoice();
    MC& view = list.rebuild();
    kTable.addCaptions(view, 22);
    kTable.addRows(view, GuildList{rt.oGlist}.rows(),
                   [this](MC& row, const Value& entry) { addRow(row, ListedGuild{entry}); });
}

void Guild_Join_Ctrl::addRow(MC& row, const ListedGuild& guild) {
    kTable.addCells(row, {{guild.name()}, {guild.level()}, {guild.master()}, {guild.memberCount()}});
    // Leaving here skips the click handler too, so such a row can't be chosen.
    if (!guild.takesApplication()) return kTable.addCell(row, kChoiceColumn, whyNotToApply(guild));
    kTable.addIcon(row, kChoiceColumn, "btn.checkbox");
    // A row is built anew when it scrolls back into view.
    if (guildId > 0 && guild.id().toLong() == guildId)
        mark = kTable.addIcon(row, kChoiceColumn, "btn.checkround");
    // The old mark goes before the new one is added, so that at most one row is marked.
    Func::click(row, [this, &row, id = guild.id().toLong()] {
        clearChoice();
        guildId = id;
        mark = kTable.addIcon(row, kChoiceColumn, "btn.checkround");
    });
}

void Guild_Join_Ctrl::clearChoice() {
    guildId = 0;
    Func::rm(mark.get());
}

void Guild_Join_Ctrl::apply() {
    // 0 stands for no choice. Once the application is sent the choice is dropped, and a second
    // press asks for a guild again.
    if (guildId <= 0) return FuncConfirm::stateTweenMc(rt, "请先选择一个宗府！");
    FuncSetData::sendAction(rt, Query::key("j2").add("a", guildId), GuildCode::kPlain);
    clearChoice();
}

void Guild_Join_Ctrl::cancel() {
    if (!Membership{rt.oCtm}.hasApplied()) return FuncConfirm::stateTweenMc(rt, "您没有已申请的宗府！");
    FuncSetData::sendAction(rt, Query::key("j3"), GuildCode::kPlain);
}
