/*
 * Draws a list of bosses beside a pane that shows either the selected boss or its damage ranking.
 * currentFbId says which boss is selected and rt.currentGuildFight which pane is wanted, and
 * updatePane turns the two into a drawing. Both panes share one layer, so drawing one replaces the
 * other. A one-second timer counts down to the opening inside rt.oGbinfo itself, and the detail is
 * drawn again when the count reaches zero so that the fight button appears.
 */
#include "screens/guild/Guild_Fight_Ctrl.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "core/records/GuildCampaign.h"
#include "screens/common/Backboard.h"
#include "screens/common/Battles.h"
#include "screens/guild/GuildTable.h"
#include "screens/guild/GuildViews.h"
#include "toolkit/views/Buttons.h"
#include "toolkit/views/ItemTiles.h"
#include "toolkit/views/Scenery.h"
#include "toolkit/views/Stars.h"

using namespace FuncGame;
using namespace Pieces;

namespace {

constexpr GuildTable::Column kBossColumn[] = {{"", 244}};
constexpr GuildTable kBossList{kBossColumn, {47, 118}, 128, 3, 0};
constexpr Point kListFramePlace{36, 36}, kPanePlace{302, 32};

constexpr GuildTable::Column kDamageColumns[] = {
    {"排名", 80}, {"小主名字", 240}, {"等级", 90}, {"伤害值", 170}};
constexpr GuildTable kDamageTable{kDamageColumns, {326, 98}, 37, 9, 20, "bg.barguild02"};

constexpr Rect kFirstFigure{610, 150, 270, 38};
constexpr double kFigurePitch = 46;
constexpr Point kRankingButton{432, 446}, kFreeButton{652, 446}, kReviveButton{612, 446},
    kBackButton{545, 446};

void addPortrait(MC& view, const RootBase& rt, const CardFace& face) {
    addPicture(view, "bg.guildmoongate", {338, 82});
    Func::zoom(view.add(getCharCardById(rt, CardPicture::Big, face.templateId), {388, 90}), 0.8);
    addText(view, Align::Center, {610, 66, 270, 44}, face.name, 30, kGold);
    view.add(getStarBigById(face.stars), {677, 112});
}

void addDamageRow(MC& row, const Value& entry) {
    const GuildDamage player{entry};
    kDamageTable.addCells(
        row, {{player.place(), kGold}, {player.playerName()}, {player.level()}, {player.damage()}});
}

}  // namespace

void Guild_Fight_Ctrl::addFrame() {
    addBackboard(*this, rt);
    add(getResourceById(rt, "bg.boardview04"), kPanePlace);
}

void Guild_Fight_Ctrl::update() {
    updateBosses();
    updatePane();
    rt.timerWinGuildFight.start(*this, kOneSecond, [this] { countDown(); });
}

void Guild_Fight_Ctrl::updateBosses() {
    // A redraw, after a fight for one, leaves the selected boss in view.
    const double offset = bossRows ? bossRows->parent()->y() : 0;
    // The offset above must be read first, since rebuilding the layer discards the old rows.
    MC& view = bosses.rebuild();
    addClip(view, "bg.winboardNS1MC", kListFramePlace);
    const GuildTable::IndexedRowPainter addBoss = [this](MC& row, const Value& entry, int index) {
        const GuildBoss boss{entry};
        row.add(getCardGuild(rt, RowState::Normal, boss.face(), boss.progress()), {2, 6});
        // chosen copies the row's index, which doubles as the position in campaign.rows() that
        // updateDetail looks up.
        Func::click(row, [this, chosen = index] {
            currentFbId = chosen;
            updatePane();
        });
    };
    LiveRows& rows = kBossList.addRows(view, GuildCampaign{rt.oGbinfo}.rows(), addBoss);
    kBossList.scrollTo(rows, currentFbId, offset);
    bossRows = rows;
}

void Guild_Fight_Ctrl::updatePane() {
    rt.currentGuildFight == Detail ? updateDetail() : updateOrder();
}

void Guild_Fight_Ctrl::updateDetail() {
    MC& view = pane.rebuild();
    view.add(getBackFlowerBig(rt, FlowerLayout::GuildCampaign));
    const GuildCampaign campaign{rt.oGbinfo};
    const GuildBoss boss{campaign.rows()[currentFbId]};
    // With no boss at this index the pane keeps only its background.
    if (!boss) return;

    addPortrait(view, rt, boss.face());
    addFigures(view, boss);
    constexpr Rect kCostLine{340, 364, 552, 32};
    if (boss.hasFreeFight()) {
        addText(view, Align::Center, kCostLine, "今日还可免费征战1次。", 20);
    } else {
        addText(view, Align::Center, kCostLine,
                "消耗" + boss.reviveGold().text() + "金币，可立即复活并继续征战。", 20, kGold);
    }
    addText(view, Align::Center, {340, 400, 552, 32}, "当天已征战总次数：" + campaign.fights().text(), 20);
    addButtonSmall(view, kRankingButton, ButtonStyle::Return, "排名", [this] { askForRanking(); });
    if (campaign.secondsToOpening() <= 0) addFightButton(view, boss);
}

// The figures stand 46 apart, at y 150, 196, 242 and 288. The last label is kept in beginTime, so
// that countDown can rewrite it without a redraw.
void Guild_Fight_Ctrl::addFigures(MC& view, const GuildBoss& boss) {
    Rect area = kFirstFigure;
    const auto addFigure = [&](const char* name, const Value& value) -> TextSc& {
        TextSc& label = GuildViews::addFigure(view, area, name, value, 20);
        area.y += kFigurePitch;
        return label;
    };
    addFigure("征讨进度", boss.progress().text() + "%");
    addFigure("征讨次数", boss.fights());
    addFigure("征讨点数", boss.points());
    beginTime = addFigure("开始时间", Func::fmtTimeHHMMSS(GuildCampaign{rt.oGbinfo}.secondsToOpening()));
}

void Guild_Fight_Ctrl::addFightButton(MC& view, const GuildBoss& boss) {
    const bool isBarred = boss.isFinished() || !GuildCampaign{rt.oGbinfo}.hasFightsLeft();
    // The boss is captured by copy, because the parameter refers to a local of updateDetail that
    // is gone when the button is pressed.
    const auto start = [this, boss] { fight(boss); };
    if (boss.hasFreeFight()) {
        addButtonSmall(view, kFreeButton, ButtonStyle::Weighty, "征战", start);
        // A barred fight keeps its button, but under a cover.
        if (isBarred) coverButtonSmall(view, kFreeButton);
    } else {
        addButtonBig(view, kReviveButton, ButtonStyle::Weighty, "复活征战", start);
        if (isBarred) coverButtonBig(view, kReviveButton);
    }
}

void Guild_Fight_Ctrl::updateOrder() {
    // A slow reply may find that the player has gone back to the detail.
    if (rt.currentGuildFight != Ranking) return;
    MC& view = pane.rebuild();
    kDamageTable.addCaptions(view, 20);
    // The reply to gbsort is looked up by boss index, so selecting another boss while the ranking
    // is open redraws from the same reply without a new request.
    kDamageTable.addRows(view, GuildCampaign::damageRanking(rt.oGbsort, currentFbId), addDamageRow);
    addButtonSmall(view, kBackButton, ButtonStyle::Return, "返回", [this] {
        rt.currentGuildFight = Detail;
        updateDetail();
    });
}

// The pane value is set before the request, since updateOrder draws nothing unless it is Ranking.
// Clearing the pane removes the detail while the reply is awaited.
void Guild_Fight_Ctrl::askForRanking() {
    rt.currentGuildFight = Ranking;
    pane.clear();
    FuncSetData::getData(rt, {.action = "gbsort"});
}

void Guild_Fight_Ctrl::fight(const GuildBoss& boss) {
    Battles::fight(rt, FightKind::GuildBoss, boss.face().name.text(), Query::key("j18").add("a", boss.id()));
}

// With 1 second left, this tick stores 0, shows it and redraws the detail once; the next computes
// -1 and returns at the guard. While the ranking is open the count still runs down, and the way
// back through updateDetail reads the stored value.
void Guild_Fight_Ctrl::countDown() {
    const std::int64_t seconds = GuildCampaign{rt.oGbinfo}.secondsToOpening() - 1;
    if (seconds < 0) return;
    GuildCampaign::setSecondsToOpening(rt.oGbinfo, seconds);
    if (beginTime) beginTime->setText(Func::fmtTimeHHMMSS(seconds));
    if (seconds == 0 && rt.currentGuildFight == Detail) updateDetail();
}
