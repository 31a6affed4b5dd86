/*
 * Draws the guild ranking from rt.oGorder and keeps the player's own guild in a footer below the
 * rows. Both go through addGuild, so they show the same columns and just the colours differ.
 */
#include "screens/guild/Guild_Order_Ctrl.h"

#include "core/Main.h"
#include "core/records/GuildLists.h"
#include "screens/guild/GuildTable.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr GuildTable::Column kColumns[] = {{"排名", 90},  {"宗府名", 240}, {"等级", 80},
                                           {"宗主", 200}, {"人数", 80},    {"战力", 150}};
constexpr GuildTable kTable{kColumns, {60, 150}, 42, 7, 20, "bg.guildrowthin"};
constexpr Point kFramePlace{50, 98};

// The place has a colour of its own; the other five cells share one.
void addGuild(MC& row, const ListedGuild& guild, Colour placeColour, Colour colour) {
    kTable.addCells(row, {{guild.place(), placeColour},
                          {guild.name(), colour},
                          {guild.level(), colour},
                          {guild.master(), colour},
                          {guild.memberCount(), colour},
                          {guild.power(), colour}});
}

}  // namespace

void Guild_Order_Ctrl::addFrame() {
    Pieces::addTitledBoard(*this, "title.titleguild05", "bg.winboardbig");
}

void Guild_Order_Ctrl::update() {
    const GuildList ranking{rt.oGorder};
    MC& view = table.rebuild();
    // The rebuilt layer starts empty, so this frame is added again before the rows.
    Pieces::addClip(view, "bg.winboardB2MC", kFramePlace);
    kTable.addCaptions(view, 20);
    kTable.addRows(view, ranking.rows(),
                   [](MC& row, const Value& entry) { addGuild(row, ListedGuild{entry}, kGold, kWhite); });

    MC& footer = kTable.addFooter(view);
    // The own row tests false when the ranking has none, and the footer then carries a notice in
    // place of the cells.
    if (const ListedGuild own{ranking.ownRow()}) {
        addGuild(footer, own, GuildTable::kOwnPlaceColour, GuildTable::kOwnColour);
    } else {
        Pieces::addText(footer, Align::Center, {0, 8, kTable.width(), 32}, "您还没有加入宗府。",
                        kTable.textSize, GuildTable::kOwnColour);
    }
}
