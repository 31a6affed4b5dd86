/*
 * Draws a table of guild members from the record in `rt.oGwlist`. `update` rebuilds the layer,
 * lays the frame and the captions, then hands the rows to `kTable`, which uses `addMember` to fill
 * them.
 */
#include "screens/guild/Guild_Wlist_Ctrl.h"

#include "core/Main.h"
#include "core/records/GuildLists.h"
#include "screens/common/Backboard.h"
#include "screens/guild/GuildTable.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr GuildTable::Column kColumns[] = {{"排名", 90},  {"小主名字", 240}, {"等级", 90},
                                           {"职位", 120}, {"抢夺次数", 130}, {"伤害值", 170}};
constexpr GuildTable kTable{kColumns, {60, 102}, 51, 8, 20, "bg.barbglong"};
constexpr Point kFramePlace{50, 50};

// The cells follow the order of `kColumns`, so a column added, dropped or moved there needs the
// same change here.
void addMember(MC& row, const Value& entry) {
    const GuildDamage member{entry};
    kTable.addCells(row, {{member.place(), kGold},
                          {member.playerName()},
                          {member.level()},
                          GuildTable::roleCell(member.role()),
                          {member.seizeCount()},
                          {member.damage()}});
}

}  // namespace

void Guild_Wlist_Ctrl::addFrame() {
    addBackboard(*this, rt);
}

void Guild_Wlist_Ctrl::update() {
    MC& view = table.rebuild();
    Pieces::addClip(view, "bg.winboardNB4MC", kFramePlace);
    kTable.addCaptions(view, 20);
    kTable.addRows(view, GuildList{rt.oGwlist}.rows(), addMember);
}
