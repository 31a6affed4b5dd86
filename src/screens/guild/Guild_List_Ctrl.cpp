/*
 * Shows the guild's members, in a read-only table for ordinary members and in one with selection
 * and action buttons for officers. A click on a row goes through select, which keeps the member,
 * the tick mark and rt.currentGuildUserUid in step. The action buttons call prompt, which asks for
 * the management password, and password then sends the request for the selected member. Each
 * update clears the selection and checks the role anew.
 */
#include "screens/guild/Guild_List_Ctrl.h"

#include "core/Main.h"
#include "core/data/GuildCodes.h"
#include "core/net/Request.h"
#include "core/records/Player.h"
#include "screens/guild/GuildTable.h"
#include "screens/guild/Guild_Alert_Ctrl.h"
#include "screens/guild/Guild_Password_Ctrl.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

/// What an officer can do to a member, given the management password.
struct MemberAction {
    // Names the request in Query::key; the code below goes with it to sendAction.
    const char* key;
    int code;
    /// The question's pieces around the member's name.
    const char *opening, *closing;
};

namespace {

constexpr GuildTable::Column kAdministeredColumns[] = {{"小主名字", 220}, {"等级", 80},  {"贡献度", 110},
                                                       {"战力", 120},     {"职位", 110}, {"时间", 130},
                                                       {"选择", 70}};
constexpr GuildTable kAdministered{kAdministeredColumns, {60, 150}, 60, 4, 20, "bg.guildrow"};
// addMemberCells fills columns 0 to 4 of either table, so the administered one adds these two by
// itself.
constexpr std::size_t kTimeColumn = 5, kSelectColumn = 6;

constexpr GuildTable::Column kReadOnlyColumns[] = {
    {"小主名字", 280}, {"等级", 110}, {"贡献度", 150}, {"战力", 160}, {"职位", 140}};
constexpr GuildTable kReadOnly{kReadOnlyColumns, {60, 165}, 40, 8, 20, "bg.guildrowthin"};

// The opening ends with a brace and the closing starts with one, which highlights the member's
// name in the question.
constexpr MemberAction kExpel{"j6", GuildCode::kPlain, "小主，您确认要将{", "}请离宗府吗？"};
constexpr MemberAction kHandOver{"j13", GuildCode::kHandOver, "小主，您确认要将宗府转让给{", "}吗？"};
constexpr MemberAction kPromote{"j9", GuildCode::kPlain, "小主，您确认要将{", "}提升为{副宗主}吗？"};
constexpr MemberAction kDemote{"j10", GuildCode::kPlain, "小主，您确认要将{", "}降级为{属员}吗？"};

constexpr Point buttonPlace(int index) {
    // Four buttons stand 190 apart, at x 124, 314, 504 and 694.
    return {124 + 190.0 * index, 436};
}

void addMemberCells(const GuildTable& table, MC& row, const GuildMember& member) {
    table.addCells(row, {{member.name()},
                         {member.level()},
                         {member.contribution()},
                         {member.power()},
                         GuildTable::roleCell(member.role())});
}

}  // namespace

void Guild_List_Ctrl::addFrame() {
    addTitle(*this, "title.titleguild01");
    updateBoard();
}

/// Redrawn with the rows, since a reply may have changed the player's role.
MC& Guild_List_Ctrl::updateBoard() {
    const bool isOfficer = Membership{rt.oCtm}.isOfficer();
    MC& view = board.rebuild();
    if (isOfficer) {
        addClip(view, "bg.winboardbigguildMC", kBoardPlace);
    } else {
        kReadOnly.addBoard(view);
    }
    (isOfficer ? kAdministered : kReadOnly).addCaptions(view, 18);
    return view;
}

void Guild_List_Ctrl::update() {
    const GuildRoster roster{rt.oGusers};
    // An empty member stands for no selection, so the table and buttons drawn below start with
    // nobody chosen.
    select(GuildMember{Value()}, {});
    // Removes the bar of a player who is no longer an officer, as only officers get it drawn
    // again.
    buttons.clear();
    MC& view = updateBoard();
    if (Membership{rt.oCtm}.isOfficer()) {
        kAdministered.addRows(view, roster.rows(), [this](MC& row, const Value& entry) {
            addAdministeredRow(row, GuildMember{entry});
        });
        updateBtn();
    } else {
        kReadOnly.addRows(view, roster.rows(), [](MC& row, const Value& entry) {
            addMemberCells(kReadOnly, row, GuildMember{entry});
        });
    }
    Guild_Alert_Ctrl::askForManagementData(rt, roster.managementPrompt());
}

void Guild_List_Ctrl::addAdministeredRow(MC& row, const GuildMember& member) {
    addMemberCells(kAdministered, row, member);
    kAdministered.addCell(row, kTimeColumn, {member.time()});
    // The player's own row gets no checkbox and no handler, so officers cannot select themselves.
    if (member.id() == Player{rt.oCub}.id()) return;
    kAdministered.addIcon(row, kSelectColumn, "btn.checkbox");
    // Each selectable row carries its tick from the start, and select only switches the
    // visibility.
    const Ref<DisplayObject> rowMark = kAdministered.addIcon(row, kSelectColumn, "btn.checkround");
    // A row is built anew when it scrolls back into view.
    const bool isSelected = rt.currentGuildUserUid > 0 && member.id().toLong() == rt.currentGuildUserUid;
    rowMark->setVisible(isSelected);
    // The rebuilt row has a new tick, so mark must point to it for select to hide it later.
    if (isSelected) mark = rowMark;
    Func::click(row, [this, member, rowMark] { select(member, rowMark); });
}

void Guild_List_Ctrl::updateBtn() {
    using FuncGame::addButtonSmall;
    MC& bar = buttons.rebuild();
    addButtonSmall(bar, buttonPlace(0), ButtonStyle::Weighty, "请离", [this] { prompt(kExpel); });
    addButtonSmall(bar, buttonPlace(1), ButtonStyle::Weighty, "转让", [this] { prompt(kHandOver); });
    MC& review =
        addButtonSmall(bar, buttonPlace(2), ButtonStyle::Secondary, "审核", [this] { openApplications(); });
    if (GuildRoster{rt.oGusers}.hasApplicants()) addPicture(review, "icon.iconnew", {104, 0});
    // The last button depends on the selected member's role, which is why select redraws the bar.
    if (selected.role() == GuildRole::ViceMaster) {
        addButtonSmall(bar, buttonPlace(3), ButtonStyle::Confirm, "降级", [this] { prompt(kDemote); });
    } else {
        addButtonSmall(bar, buttonPlace(3), ButtonStyle::Return, "提升", [this] { prompt(kPromote); });
    }
}

void Guild_List_Ctrl::select(const GuildMember& member, const Ref<DisplayObject>& rowMark) {
    // Hiding the old mark first lets a second click on the same row leave it ticked.
    if (mark) mark->setVisible(false);
    mark = rowMark;
    if (mark) mark->setVisible(true);
    selected = member;
    rt.currentGuildUserUid = member.id().toLong();
    if (rt.currentGuildUserUid > 0) updateBtn();
}

void Guild_List_Ctrl::prompt(const MemberAction& action) {
    if (rt.currentGuildUserUid <= 0) return FuncConfirm::stateTweenMc(rt, "请先选择一个属员！");
    const std::string question = action.opening + selected.name().text() + action.closing;
    // The window may be gone when the password arrives, so the handler holds a Ref and sends
    // nothing if it is empty. The action is copied along with it.
    Guild_Password_Ctrl::ask(rt, question, [list = Ref(*this), action](const std::string& typed) {
        if (list) list->password(action, typed);
    });
}

void Guild_List_Ctrl::password(const MemberAction& action, const std::string& typed) {
    FuncSetData::sendAction(
        rt, Query::key(action.key).add("fid", rt.currentGuildUserUid).addEncoded("p", typed), action.code);
}

void Guild_List_Ctrl::openApplications() {
    rt.updateGuildApply();
    FuncSetData::getData(rt, {.action = "guserst", .code = GuildCode::kPlain});
}
