/*
 * Fills the guild tab with the guild's card, its news and a donate button with a tray of amounts.
 * Each part has a layer of its own, so update can redraw the card, the news and the button while
 * an open tray stays as it is. Renaming, leaving, disbanding and donating are not carried out
 * here: each one opens a Guild_Alert_Ctrl dialog. The player's role, read from rt.oCtm on each
 * redraw of the card, decides between leaving and disbanding and whether the crest is a rename
 * button.
 */
#include "screens/guild/Guild_Info_Ctrl.h"

#include "core/Main.h"
#include "core/records/GuildCard.h"
#include "core/records/GuildLists.h"
#include "screens/guild/GuildViews.h"
#include "screens/guild/Guild_Alert_Ctrl.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using Dialog = Guild_Alert_Ctrl::Type;

namespace {

constexpr Colour kNameColour = 0xFFFCA5, kLevelColour = 0x00DEFF;
constexpr Point kNewsPlace{410, 60}, kCrestPlace{45, 76};
constexpr Point kLeavePlace{62, 458}, kDonatePlace{216, 458};
constexpr Point kFirstFact{62, 254};
constexpr double kFactPitch = 33;

constexpr int kDonateArray[] = {10, 50, 100};
constexpr Point kTrayPlace{44, 352}, kFirstTile{10, 7};
constexpr double kTilePitch = 106;

// Braces mark the highlighted span: the whole placeholder when the post is vacant, otherwise just
// the label.
std::string viceMasterFact(const Value& name) {
    return name.text().empty() ? "{副宗主：暂未设置}" : "{副宗主：}" + name.text();
}

void addFacts(MC& view, const GuildCard& guild) {
    const std::string facts[] = {
        "{宗　主：}" + guild.master().text(),
        viceMasterFact(guild.viceMasters()[0]),
        viceMasterFact(guild.viceMasters()[1]),
        "{属　员：}" + guild.memberCount().text(),
        "{贡献度：}" + guild.contribution().text(),
        "{升　级：}需要" + guild.contributionToNextLevel().text() + "贡献度",
    };
    Rect line{kFirstFact.x, kFirstFact.y, 320, kFactPitch};
    for (const std::string& fact : facts) {
        addMarkedText(view, Align::Left, line, fact, 22);
        line.y += kFactPitch;
    }
}

}  // namespace

void Guild_Info_Ctrl::addFrame() {
    addTitledBoard(*this, "title.titleguild01", "bg.winboardsmall");
    addClip(*this, "bg.winboardguildMC", kNewsPlace);
}

void Guild_Info_Ctrl::update() {
    updateView();
    updateInfo();
    updateGold();
    Guild_Alert_Ctrl::askForManagementData(rt, GuildCard{rt.oCgb}.managementPrompt());
}

void Guild_Info_Ctrl::updateView() {
    MC& view = card.rebuild();
    const bool isMaster = Membership{rt.oCtm}.role() == GuildRole::Master;
    if (isMaster) {
        FuncGame::addPictureButton(view, kCrestPlace, "title.topguildrename",
                                   [this] { Guild_Alert_Ctrl::ask(rt, Dialog::Rename); });
    } else {
        addPicture(view, "title.topguild", kCrestPlace);
    }

    const GuildCard guild{rt.oCgb};
    // Without a guild record only the crest is drawn, and no button to leave.
    if (!guild) return;
    GuildViews::addCentred(view, {65, 162, 290, 36}, guild.name(), 24, kNameColour);
    addText(view, Align::Center, {60, 208, 300, 42}, "LV " + guild.level().text(), 30, kLevelColour);
    addFacts(view, guild);
    FuncGame::addButtonSmall(
        view, kLeavePlace, ButtonStyle::Weighty, isMaster ? "解散" : "退出",
        [this, isMaster] { Guild_Alert_Ctrl::ask(rt, isMaster ? Dialog::Disband : Dialog::Leave); });
}

void Guild_Info_Ctrl::updateInfo() {
    std::string text;
    for (const Value& entry : GuildList{rt.oGnews}.rows()) {
        const GuildLine line{entry};
        // The line break goes before each headline but the first, so that the text does not open
        // with a blank line.
        text += (text.empty() ? "{" : "\n{") + line.headline().text() + "}\n" + line.text().text();
    }
    addMarkedText(news.rebuild(kNewsPlace), Align::Left, {65, 68, 410, 400}, text, 18);
}

void Guild_Info_Ctrl::updateGold() {
    // The button is a toggle: a press with the tray open closes it.
    FuncGame::addButtonSmall(donation.rebuild(), kDonatePlace, ButtonStyle::Confirm, "捐献",
                             [this] { donationTiles ? donationTiles.clear() : updateSelect(); });
}

void Guild_Info_Ctrl::updateSelect() {
    MC& tiles = donationTiles.rebuild(kTrayPlace);
    addPicture(tiles, "bg.guilddonatetray");
    Point place = kFirstTile;
    // The tiles stand 106 apart, at x 10, 116 and 222. Each handler copies its own amount, and the
    // tray closes before the dialog opens.
    for (const int gold : kDonateArray) {
        MC& tile = FuncGame::addPictureButton(tiles, place, "bg.guilddonatebg", [this, gold] {
            donationTiles.clear();
            Guild_Alert_Ctrl::ask(rt, Dialog::Donate, gold);
        });
        addText(tile, Align::Center, {0, 56, 100, 30}, gold, 20);
        place.x += kTilePitch;
    }
}
