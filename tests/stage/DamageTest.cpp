/*
 * Feeds rectangles to Damage and checks which remain once simplify has joined those that are cheap
 * to join.
 */
#include <gmock/gmock.h>

#include "platform/display/Damage.h"

using testing::UnorderedElementsAreArray;

namespace {

// The offset squares cover 11900 pixels and their union 12100, so they are joined. Bubble and
// label would grow from about 23000 to 30000, so they are joined only when two areas at most may
// remain.
TEST(DamageTest, MergesOnlyWhatCostsLittleMoreToDrawAsOne) {
    const Rect bubble{0, 30, 300, 70}, label{60, 0, 66, 32}, far{600, 400, 20, 20};
    const struct {
        std::vector<Rect> added;
        std::size_t most;
        std::vector<Rect> kept;
    } cases[] = {
        // A sliver of overlap: their union would draw thousands of pixels that neither needs.
        {{bubble, label}, 8, {bubble, label}},
        {{{0, 0, 100, 100}, {10, 10, 100, 100}}, 8, {{0, 0, 110, 110}}},
        {{{0, 0, 10, 10}, {12, 0, 10, 10}}, 8, {{0, 0, 22, 10}}},
        {{bubble, label, far}, 2, {bubble.united(label), far}},
    };
    for (const auto& [added, most, kept] : cases) {
        Damage damage;
        for (const Rect& area : added) {
            damage.add(area);
        }
        damage.simplify(most);
        EXPECT_THAT(damage.take(), UnorderedElementsAreArray(kept)) << added.size() << " areas, " << most;
    }
}

}  // namespace
