/*
 * Draws the buildings listed in `rt.oGwboss` and, once a second, moves the tracked one through its
 * phases. Drawing picks the tracked building: `updateBuildings` notes its index and caption for
 * the countdowns. These write each new value back to `rt.oGwboss` first, so a redraw carries on
 * from the same second. A change of phase redraws the whole field, because marks, captions and
 * taps depend on the state.
 */
#include "screens/guild/Scene_GuildBoss_Ctrl.h"

#include "core/Main.h"
#include "core/data/GuildCodes.h"
#include "core/net/Request.h"
#include "platform/io/Log.h"
#include "toolkit/Dialogs.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using State = FlagBuilding::State;

namespace {

/// The places go by the position in the list, the names by the id.
constexpr Point kZone[] = {{90, 140}, {395, 125}, {700, 140}, {90, 325}, {395, 325}, {700, 325}};
constexpr const char* kNameArr[] = {"金币", "银币", "绿头牌", "装备", "技能", "宝石"};
// The ids run from 10001 to 10006, one for each name in `kNameArr`.
constexpr int kBuildingCount = std::ssize(kZone), kFirstBuildingId = 10001;

/// The last hour before the reward shows the results.
constexpr std::int64_t kResultsSeconds = 3600;

constexpr Point kPlate{-5, 108}, kMark{50, 40};

// Keeps the index into `kNameArr` in range: 10003 gives 2, while 10007 would give 6, past the end.
bool isKnown(const FlagBuilding& building) {
    return building.id() >= kFirstBuildingId && building.id() < kFirstBuildingId + kBuildingCount;
}

bool isUnderFlag(State state) {
    return state == State::Countdown || state == State::Fighting || state == State::Results;
}

// The range leans on the order of the values in `State`, so a reordering there changes which
// buildings can be tapped. A building in its countdown lies inside the range and is left out by
// name.
bool takesTaps(State state) {
    return state >= State::RewardDue && state <= State::Results && state != State::Countdown;
}

std::string captionOf(const FlagBuilding& building) {
    switch (building.state()) {
        case State::RewardDue: return "请领取奖励";
        case State::AwaitingFlag: return "请宗主插旗";
        case State::Countdown: return Func::fmtTimeHHMMSS(building.secondsToFight());
        case State::Fighting: return "现在可参战";
        case State::Results: return "查看结果";
    }
    return "--";
}

void addMark(MC& view, State state) {
    switch (state) {
        case State::RewardDue: view.add(FuncRes::getResBtnById("action.guildgiveBTN"), kMark); break;
        case State::AwaitingFlag: view.add(FuncRes::getResBtnById("action.guildjoinBTN"), kMark); break;
        case State::Countdown: addClip(view, "action.guildingMC", kMark); break;
        case State::Fighting:
        case State::Results:
            addPicture(view, "bg.guildmark", kMark);
            addPicture(view, "icon.iconsword", kMark + Point{-17, 5});
            Func::zoom(addClip(view, "icon.iconshineMC", kMark + Point{10, 8}), 0.55);
    }
}

}  // namespace

void Scene_GuildBoss_Ctrl::addFrame() {
    add(FuncGame::getBackGroupById3(rt, "scenebg108"));
}

void Scene_GuildBoss_Ctrl::update() {
    updateBuildings();
    // The fight's clock runs before the reward's, so one tick can pass through two phases: with 1
    // second to the fight and 3601 to the reward, the building turns to Fighting and then at once
    // to Results.
    rt.timerSceneGuildBoss.start(*this, kOneSecond, [this] {
        countDownToFight();
        countDownToReward();
    });
}

void Scene_GuildBoss_Ctrl::updateBuildings() {
    const FlagWar war{rt.oGwboss};
    MC& field = buildings.rebuild();
    // Forgets the old choice before the loop, or a building that has left the flag would stay
    // tracked.
    infoTimeEle.reset();
    for (int index = 0; index < std::min(war.rows().size(), kBuildingCount); ++index) {
        const FlagBuilding building = war.building(index);
        if (isKnown(building)) {
            addBuilding(field, index, building);
        } else {
            Log::warning("the flag war has no place for building " + std::to_string(building.id()));
        }
    }
    if (war.rows().size() > kBuildingCount)
        Log::warning("the flag war lists " + std::to_string(war.rows().size()) +
                     " buildings, and has places for " + std::to_string(kBuildingCount));
}

void Scene_GuildBoss_Ctrl::addBuilding(MC& field, int index, const FlagBuilding& building) {
    MC& view = field.addGroup(kZone[index]);
    // The picture goes by the position in the list, not by the id: index 0 takes
    // `scene.scenebuild801`.
    view.add(FuncGame::getResourceById(rt, "scene.scenebuild80" + std::to_string(index + 1)));
    view.add(FuncGame::getResourceById(rt, "bg.barguildboss"), kPlate);
    addMark(view, building.state());
    addText(view, Align::Center, {kPlate.x, kPlate.y + 8, 42, 28}, building.tally(), 18);
    TextSc& caption = view.add(
        FuncText::getTextFieldC({kPlate.x + 42, kPlate.y + 7, 128, 30}, captionOf(building), kGold, 20));
    // The tap holds a copy of the building as drawn, so a new state reaches `enter` only through a
    // redraw.
    if (takesTaps(building.state())) Func::click(view, [this, building] { enter(building); });
    // From here on the building is the tracked one. If the list held several under a flag, the
    // last would win.
    if (!isUnderFlag(building.state())) return;
    infoTimeEle = index;
    infoTime = caption;
}

void Scene_GuildBoss_Ctrl::enter(const FlagBuilding& building) {
    const int id = building.id();
    if (building.state() == State::RewardDue) {
        FuncSetData::sendAction(rt, Query::key("n3").add("a", id), GuildCode::kClaim);
    } else if (building.state() == State::AwaitingFlag) {
        // The id was checked by `isKnown` before the building was drawn: 10004 gives index 3,
        // "装备".
        const std::string name = kNameArr[id - kFirstBuildingId];
        // The question may outlive the scene, which any reply can rebuild.
        FuncConfirm::addConfirmMC(rt, "确 认", "您确认要在" + name + "上插旗吗？", [&root = rt, id] {
            FuncSetData::sendAction(root, Query::key("n1").add("a", id), GuildCode::kPlain);
        });
    } else {
        // Fighting and Results end up here, as `takesTaps` lets no further state through.
        rt.updateGuildWinfo(rt.main_Scene_Ctrl);
        rt.currentGuildBossId = id;
        FuncSetData::getData(rt, {.action = "gwinfo", .query = Query().add("a", id)});
    }
}

// With nothing tracked, an empty record stands in. The countdowns count on its state being none of
// Countdown, Fighting and Results, since past those tests `infoTimeEle` is dereferenced.
FlagBuilding Scene_GuildBoss_Ctrl::tracked() const {
    return infoTimeEle ? FlagWar{rt.oGwboss}.building(*infoTimeEle) : FlagBuilding{Value()};
}

// Needs a tracked building. The record is changed before the redraw, which reads it and chooses
// the tracked building afresh.
void Scene_GuildBoss_Ctrl::moveTracked(State state) {
    FlagBuilding building = tracked();
    building.setState(state);
    FlagWar::setBuilding(rt.oGwboss, *infoTimeEle, building);
    updateBuildings();
}

void Scene_GuildBoss_Ctrl::countDownToFight() {
    FlagBuilding building = tracked();
    if (building.state() != State::Countdown || building.secondsToFight() <= 0) return;
    building.setSecondsToFight(building.secondsToFight() - 1);
    FlagWar::setBuilding(rt.oGwboss, *infoTimeEle, building);
    // A plain tick changes the text in place and spares the field a redraw.
    infoTime->setText(captionOf(building));
    if (building.secondsToFight() == 0) moveTracked(State::Fighting);
}

void Scene_GuildBoss_Ctrl::countDownToReward() {
    const std::int64_t seconds = FlagWar{rt.oGwboss}.secondsToReward() - 1;
    // A stored 0 gives -1 and stops here, so the record rests at 0 and the reward falls due once.
    if (seconds < 0) return;
    FlagWar::setSecondsToReward(rt.oGwboss, seconds);
    // 3601 stored becomes 3600 and brings the results. The comparison also catches a fight that
    // begins within the last hour. `tracked` is read again for the next test, because this move
    // may have changed the state.
    if (tracked().state() == State::Fighting && seconds <= kResultsSeconds) moveTracked(State::Results);
    // RewardDue is not under the flag, so the redraw leaves no building tracked.
    if (tracked().state() == State::Results && seconds == 0) moveTracked(State::RewardDue);
}
