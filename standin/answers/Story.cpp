#include <algorithm>

#include "standin/answers/Areas.h"
#include "standin/answers/Fight.h"
#include "standin/model/Guide.h"

namespace standin {
namespace {

struct Actor {
    int design;
    int skill;
    const char* says;
};

struct Scene {
    Actor ally;
    Actor villain;
    int henchman;
};

constexpr std::array kScenes{
    Scene{{101001, 301001, "小主快退到棠儿身后！天子脚下，岂容你们放肆！"},
          {101007, 305001, "把那支海棠簪交出来，饶你们不死！"},
          102007},
    Scene{{107004, 304001, "妖孽，贫道寻你多时了。小主莫怕，且看我惊雷破妖！"},
          {109003, 308001, "区区一个刚入宫的新人，也敢坏本座的好事？"},
          101007},
};

void beginStory(Call& call) {
    Player& player = call.player;
    require(player.lesson == guide::kStory, "小主已经选过随从了。");
    const int companion = call.request.number("a");
    require(std::ranges::count(catalogue().companions, companion) > 0, "请挑选一位随从。");
    takeName(call, "角色姓名");
    call.grant({.cards = {{.design = companion, .stars = 2, .grade = 4, .growth = 16}}});
    player.team.front().character = player.lastCardId;
}

void playScene(Call& call) {
    const Scene& scene = requireNth(kScenes, call.request.number("a"), "没有这场战斗。");
    const auto cardOf = [](int design) { return Card{.design = design, .level = 5, .grade = 4}; };
    Matchup matchup{campOf(call.player)};
    const Card ally = cardOf(scene.ally.design);
    matchup.own.resize(1);
    matchup.own.push_back({ally, ally.totalStats(), scene.ally.skill, scene.ally.says});
    matchup.foes = {foeFor(matchup.own, cardOf(scene.villain.design), 4),
                    foeFor(matchup.own, cardOf(scene.henchman), 2)};
    matchup.foes.front().skill = scene.villain.skill;
    matchup.foes.front().says = scene.villain.says;
    settle(call, fight(call, matchup).starsIfWon(), {});
}

}  // namespace

Routes storyRoutes() {
    return {{"m1", beginStory}, {"m4", playScene}};
}

}  // namespace standin
