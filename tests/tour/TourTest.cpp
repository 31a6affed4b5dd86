/*
 * Walks to each stop of the tour, takes a screenshot and checks that the right screen is up, with
 * no missing symbols, logged problems or cut-off texts. A second test holds the table against the
 * lists of windows and scenes, so a new kind without a row fails.
 */
#include <cxxabi.h>

#include "tour/Tour.h"

using testing::IsEmpty;

namespace {

std::string classOf(const DisplayObject& object) {
    // `__cxa_demangle` returns memory from `malloc`, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

/// Whether something of the class that `stopName` starts with is on the stage and not hidden.
bool isUp(const DisplayObject& object, const std::string& stopName) {
    // A hidden container hides its children too, so the search stops here.
    if (!object.isVisible()) return false;
    const auto* container = dynamic_cast<const Container*>(&object);
    if (!container) return false;
    // The underscores make the match end at a whole part of the name: "Win_Improve_Ctrl_evolve_"
    // starts with "Win_Improve_Ctrl_", but a class "Win_Imp" wouldn't match.
    if ((stopName + "_").starts_with(classOf(object) + "_")) return true;
    return std::ranges::any_of(container->children(),
                               [&](const auto& child) { return isUp(*child, stopName); });
}

TEST(TourTable, HasARowForEveryWindowKindAndScene) {
    constexpr const char* kScreens[] = {
#define WINDOW(kind, Class, ...) #Class,
#include "core/window/WindowKinds.def"
#undef WINDOW
#define SCENE(id, number, Class) #Class,
#include "core/window/SceneKinds.def"
#undef SCENE
    };
    for (const char* screen : kScreens) {
        EXPECT_THAT(Tour::stops(),
                    testing::Contains(testing::Field(&TourStop::name, testing::StartsWith(screen))))
            << screen;
    }
}

class TourTest : public ClientTest, public testing::WithParamInterface<TourStop> {};

TEST_P(TourTest, LooksFinished) {
    const TourStop& stop = GetParam();
    stop.walk(*this);
    screenshot(stop.name);
    EXPECT_TRUE(isUp(stage(), stop.name));
    EXPECT_THAT(log.missingSymbols(), IsEmpty());
    EXPECT_THAT(log.problems, IsEmpty());
    EXPECT_THAT(cutOffTexts(), IsEmpty());
}

// GoogleTest evaluates this when it is initialised, after the global `Tour` objects have added
// their rows.
INSTANTIATE_TEST_SUITE_P(Tour, TourTest, testing::ValuesIn(Tour::stops()),
                         [](const auto& row) { return row.param.area + "_" + row.param.name; });

}  // namespace
