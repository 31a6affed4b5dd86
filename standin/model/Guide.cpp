#include "standin/model/Guide.h"

#include <algorithm>

#include "standin/model/Catalogue.h"

namespace standin::guide {
namespace {

constexpr int kBetweenLessons = 2;
// The reply that ends the last lesson must still carry a stage, or the guide would not take its last step.
constexpr int kClosingWords = 17;
constexpr int kOver = 40;
constexpr int kTraining = 13;

// Only devouring the same precious card brings the growth that the maid promises.
Card twinOfLeader(const Player& player) {
    return {.design = player.card(player.team.front().character).design, .grade = 4, .growth = 16};
}

}  // namespace

int stage(const Player& player) {
    return player.lesson == 0 ? kOver : player.lesson;
}

Bundle reachLevel(Player& player) {
    if (player.lesson == 0) return {};
    const std::vector<Lesson>& lessons = catalogue().lessons;
    const auto first = std::ranges::find(lessons, player.level, &Lesson::level);
    player.lesson = first == lessons.end() ? 0 : first->stage;
    if (first == lessons.end()) return {};
    Bundle props = first->props;
    if (first->stage == kTraining) props.cards.push_back(twinOfLeader(player));
    return props;
}

void follow(Player& player, const std::string& request) {
    if (player.lesson == kClosingWords) player.lesson = 0;
    const std::vector<Lesson>& lessons = catalogue().lessons;
    const auto current = std::ranges::find(lessons, player.lesson, &Lesson::stage);
    if (current == lessons.end() || current->endedBy != request) return;
    const auto next = current + 1;
    if (next == lessons.end()) {
        player.lesson = kClosingWords;
    } else {
        player.lesson = next->level == player.level ? next->stage : kBetweenLessons;
    }
}

}  // namespace standin::guide
