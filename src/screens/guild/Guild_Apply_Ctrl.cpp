/*
 * Lists the applicants with their name, power and level, and lets each be rejected or approved by
 * an icon, or all be rejected at once. The board and captions belong to the frame, while update()
 * rebuilds the layer with the rows and the button from the current list in Main. Both icons go
 * through decide(), which differs only in the action key it sends.
 */
#include "screens/guild/Guild_Apply_Ctrl.h"

#include "core/Main.h"
#include "core/data/GuildCodes.h"
#include "core/net/Request.h"
#include "core/records/GuildLists.h"
#include "screens/guild/GuildTable.h"
#include "toolkit/Toast.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr GuildTable::Column kColumns[] = {
    {"小主名字", 290}, {"战力", 180}, {"等级", 130}, {"拒绝", 120}, {"批准", 120}};
constexpr GuildTable kTable{kColumns, {60, 185}, 70, 4, 22, "bg.guildrow"};
constexpr std::size_t kRejectColumn = 3, kApproveColumn = 4;
constexpr Point kRejectAllPlace{738, 555};

}  // namespace

void Guild_Apply_Ctrl::addFrame() {
    Pieces::addTitle(*this, "title.titleguild01");
    kTable.addBoard(*this);
    kTable.addCaptions(*this, 22);
}

void Guild_Apply_Ctrl::update() {
    MC& view = list.rebuild();
    kTable.addRows(view, GuildList{rt.oGuserst}.rows(),
                   [this](MC& row, const Value& entry) { addRow(row, GuildMember{entry}); });
    FuncGame::addButtonBig(view, kRejectAllPlace, ButtonStyle::Weighty, "全部拒绝",
                           [this] { FuncSetData::sendAction(rt, Query::key("j19"), GuildCode::kRejectAll); });
}

void Guild_Apply_Ctrl::addRow(MC& row, const GuildMember& applicant) {
    // The clicks keep this number rather than the applicant, which is a temporary made for
    // painting the row.
    const std::int64_t id = applicant.id().toLong();
    // Three cells fill columns 0 to 2, leaving 3 and 4 for the icons.
    kTable.addCells(row, {{applicant.name()}, {applicant.power()}, {applicant.level()}});
    Func::click(kTable.addIcon(row, kRejectColumn, "icon.iconerror"), [this, id] { decide("j5", id); });
    Func::click(kTable.addIcon(row, kApproveColumn, "icon.iconright"), [this, id] { decide("j4", id); });
}

void Guild_Apply_Ctrl::decide(const char* actionKey, std::int64_t applicantId) {
    // An id of zero or less names no applicant, so a message is shown and no request goes out.
    if (applicantId <= 0) return FuncConfirm::stateTweenMc(rt, "申请人信息错误！");
    FuncSetData::sendAction(rt, Query::key(actionKey).add("fid", applicantId), GuildCode::kPlain);
}
