/*
 * Runs the window of a timed fight against one boss, with the boss on the left, the damage ranking
 * on the right and the fight buttons below. Each part is drawn from rt.oGwinfo on a layer of its
 * own, so the countdown can renew the ranking and the buttons without touching the boss. The timer
 * writes the remaining seconds back into rt.oGwinfo, which makes them the one value that the
 * label, the buttons and later redraws share.
 */
#include "screens/guild/Guild_Winfo_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/FlagWar.h"
#include "screens/common/Backboard.h"
#include "screens/common/Battles.h"
#include "screens/common/PlayerCounters.h"
#include "screens/guild/GuildTable.h"
#include "screens/guild/GuildViews.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/Bars.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/CardViews.h"

using namespace FuncGame;
using namespace Pieces;
using GuildViews::addFigure;

namespace {

constexpr GuildTable::Column kColumns[] = {{"排名", 60}, {"宗府名称", 190}, {"等级", 60}, {"伤害值", 130}};
constexpr GuildTable kTable{kColumns, {440, 128}, 32, 11, 18, "bg.guildrowshort"};
constexpr Rect kPanel{392, 72, 536, 466};
constexpr Point kMoneyPlace{530, 33};
constexpr Point kMembersButton{420, 555}, kQuickButton{579, 555}, kFightButton{738, 555};

// Rows are 32 apart: index 0, 1 and 2 lie at y 388, 420 and 452.
constexpr Rect figureArea(int index) {
    return {74, 388 + 32.0 * index, 270, 29};
}

void addGuild(MC& row, const GuildDamage& guild, Colour placeColour, Colour colour) {
    kTable.addCells(row, {{guild.place(), placeColour},
                          {guild.guildName(), colour},
                          {guild.level(), colour},
                          {guild.damage(), colour}});
}

void addCostNote(MC& view, const FlagFight& fight) {
    addText(view, Align::Center, {50, 488, 318, 46},
            "复活再战每次需要消耗" + std::to_string(fight.reviveGold()) + "金币。\n速战每次消耗" +
                std::to_string(fight.quickBattleGold()) + "金币征战11次。",
            16);
}

enum class Pace { Single, Quick };

// Takes Main and not the window, so the confirmation dialog can call it too. The two paces differ
// in one parameter, c, which is added for a quick battle.
void joinFight(Main& rt, Pace pace) {
    Query query = Query::key("n2").add("a", rt.currentGuildBossId);
    if (pace == Pace::Quick) query.add("c", 1);
    Battles::fight(rt, FightKind::FlagWar, FlagFight{rt.oGwinfo}.boss().name(), query);
}

}  // namespace

void Guild_Winfo_Ctrl::addFrame() {
    addBackboard(*this, rt);
    addStretched(FuncRes::getResByName("bg.boardview02"), kPanel);
}

void Guild_Winfo_Ctrl::update() {
    updateBoss();
    updateRanking();
    updateButtons();
    addMoneyBars(money.rebuild(kMoneyPlace), rt);
    rt.timerGuildBoss.start(*this, kOneSecond, [this] { countDown(); });
}

void Guild_Winfo_Ctrl::updateBoss() {
    MC& view = boss.rebuild();
    const FlagFight fight{rt.oGwinfo};
    // Without a fight record the left side stays empty, with no time label for countDown to write
    // to.
    if (!fight) return;
    addText(view, Align::Center, {60, 34, 298, 42}, fight.boss().name(), 30, kGold);
    addPicture(view, "bg.winboardline", {44, 76}).setWidth(330);
    if (const BossCard card = fight.boss(); card.hasKind())
        view.add(getCardInfoBig(rt, card.kind(), card.face()), {80, 30});
    view.add(getGuildBossHp(fight.hitPoints()), {100, 356});
    addFigure(view, figureArea(0), "本人战果", fight.ownResult(), 18);
    addFigure(view, figureArea(1), "参战次数", fight.ownFights(), 18);
    infoTime = addFigure(view, figureArea(2), "结束时间", Func::fmtTimeHHMMSS(fight.secondsLeft()), 18);
    // A revival price of zero leaves out the whole note, the quick battle's price included.
    if (fight.reviveGold() > 0) addCostNote(view, fight);
}

void Guild_Winfo_Ctrl::updateRanking() {
    const FlagFight fight{rt.oGwinfo};
    const Value rows = fight.rows();
    // Cuts the list to the rows that fit in view. With just 3 entries the minimum is 3, so the
    // range does not run past the end.
    const Value::List leaders(rows.begin(), rows.begin() + std::min(rows.size(), kTable.rowsInView));
    MC& view = ranking.rebuild();
    kTable.addCaptions(view, 18);
    kTable.addRows(view, Value::list(leaders),
                   [](MC& row, const Value& entry) { addGuild(row, GuildDamage{entry}, kGold, kWhite); });
    addGuild(kTable.addFooter(view), GuildDamage{fight.ownRow()}, GuildTable::kOwnPlaceColour,
             GuildTable::kOwnColour);
}

void Guild_Winfo_Ctrl::updateButtons() {
    const FlagFight fight{rt.oGwinfo};
    MC& bar = buttons.rebuild();
    addButtonSmall(bar, kMembersButton, ButtonStyle::Confirm, "查看", [this] { openMembers(); });
    if (fight.secondsLeft() <= 0) return;
    const auto join = [this] { joinFight(rt, Pace::Single); };
    // A player who has fought before is offered the revival and the quick battle, a newcomer just
    // the first fight.
    if (fight.ownFights() > 0) {
        addButtonSmall(bar, kQuickButton, ButtonStyle::Weighty, "速战", [this] { askForQuickBattle(); });
        addButtonBig(bar, kFightButton, ButtonStyle::Weighty, "复活再战", join);
    } else {
        addButtonBig(bar, kFightButton, ButtonStyle::Secondary, "马上参战", join);
    }
}

void Guild_Winfo_Ctrl::askForQuickBattle() {
    const std::string gold = std::to_string(FlagFight{rt.oGwinfo}.quickBattleGold());
    // The dialog's handler captures rt instead of this, so it does not depend on the window still
    // being open.
    FuncConfirm::addConfirmMC(rt, "确 认", "您确认要消耗" + gold + "金币速战速决吗？",
                              [&root = rt] { joinFight(root, Pace::Quick); });
}

void Guild_Winfo_Ctrl::openMembers() {
    rt.updateGuildWlist(*this);
    FuncSetData::getData(rt, {.action = "gwlist"});
}

// With 1 second left, the tick stores 0 and redraws the ranking and the buttons, which drops the
// fight buttons. The next one computes -1 and returns early, so this happens once.
void Guild_Winfo_Ctrl::countDown() {
    const std::int64_t seconds = FlagFight{rt.oGwinfo}.secondsLeft() - 1;
    if (seconds < 0) return;
    FlagFight::setSecondsLeft(rt.oGwinfo, seconds);
    if (infoTime) infoTime->setText(Func::fmtTimeHHMMSS(seconds));
    if (seconds > 0) return;
    updateRanking();
    updateButtons();
}
