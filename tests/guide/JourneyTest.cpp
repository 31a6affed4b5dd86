#include "platform/display/TextField.h"
#include "support/NewPlayer.h"

using namespace NewPlayer;
using testing::IsEmpty;

namespace {

/// What each level leads through: every step, with the request that its tap sends.
constexpr const char* kChains[] = {
    "1001 1002:card&a=1 1003:action&key=e1&a=2&c=2 1004:team 1005:card&a=2 1006:action&key=e3&a=2&c=3&e=1",
    "2001 2002:markete 2003:action&key=f4&a=2 2004 2005:marketa 2006:action&key=f1&a=2 2007 2008 "
    "2009:card&a=1 2010:action&key=e1&a=4&c=3 2011:team 2012:card&a=3 2013:action&key=e4&a=4&c=5&e=1",
    "3001 3002:marketc 3003 3004:action&key=f3&a=3&c=1 3005",
    "4001:palace 4002:action&key=k6 4003",
    "4011:palace 4012:action&key=k5 4013",
    "4021:palace 4022:action&key=k3 4023",
    "5001 5002:card&a=1 5003:boostpa&a=1 5004:action&key=l1&a=1 5005:boostpb&a=1 5006:cardeat&a=1&c=105002 "
    "5007 5008:boostpb&a=1&b=6 5009:action&key=l2&a=1&b=6 5010",
    "6001 6002:card&a=1 6003:boostpa&a=7 6004:action&key=l12&a=7 6005",
    "7001 7002:card&a=2 7003:boostqa&a=3 7004:boostqe&a=3 7005:cardeat&a=2&c=201001 7006 "
    "7007:boostqe&a=3&b=8 7008:action&key=l10&a=3&b=8 7009",
};

/// The pictures, clips and labels that a view is made of, each with its place on the screen.
using Parts = std::vector<std::pair<std::string, Point>>;

void collectParts(const DisplayObject& view, Parts& parts) {
    if (!view.isVisible()) return;
    const auto* label = dynamic_cast<const TextField*>(&view);
    const auto* container = dynamic_cast<const Container*>(&view);
    if (const std::string name = label ? label->text() : view.name(); !name.empty()) {
        parts.emplace_back(name, view.stageTransform().apply(Point{}));
    } else if (container) {
        for (const auto& child : container->children()) {
            collectParts(*child, parts);
        }
    }
}

class JourneyTest : public ClientTest {
protected:
    /// The copy is what shares a container with the hand; at a speech step that is the maid's picture.
    void expectCopyOnRealControl() {
        const DisplayObject& copy = *find("action.clickhandMC")->parent()->children().front();
        if (copy.name() == "com.bg.newhandbg01") return;
        Parts parts;
        collectParts(copy, parts);
        ASSERT_FALSE(parts.empty());

        rt().newhand_Ctrl->setVisible(false);
        for (const auto& [name, place] : parts) {
            const auto liesThere = [place = place](const DisplayObject* real) {
                return real->stageTransform().apply(Point{}) == place;
            };
            EXPECT_TRUE(
                std::ranges::any_of(findAll(name.starts_with("com.") ? name.substr(4) : name), liesThere))
                << name;
        }
        const DisplayObject* real = stage().hitTest(copy.stageBounds().centre());
        while (real && !real->hasEventListener(EventType::Click)) {
            real = real->parent();
        }
        EXPECT_TRUE(real) << "nothing to press under the copy";
        if (real) expectAllShownOnCopy(*real, copy, parts);
        rt().newhand_Ctrl->setVisible(true);
    }

    /// What the real control shows, its badges too, the copy shows in the same place. The real one's
    /// neighbours may share its tap; badges stick out at the top.
    static void expectAllShownOnCopy(const DisplayObject& real, const DisplayObject& copy,
                                     const Parts& onCopy) {
        constexpr double kBadgeOverhang = 10;
        const Rect area = copy.stageBounds();
        const Rect near{area.x, area.y - kBadgeOverhang, area.width, area.height + kBadgeOverhang};
        Parts parts;
        collectParts(real, parts);
        for (const auto& part : parts) {
            // Touch areas draw nothing.
            if (part.first == "com.icon.iconnull" || !near.contains(part.second)) continue;
            EXPECT_TRUE(std::ranges::find(onCopy, part) != onCopy.end()) << "the copy lacks " << part.first;
        }
    }

    /// Follows the hand to the chain's end. Returns each step with the request that it sent.
    std::string followChain() {
        std::string steps;
        sent();
        for (int shown = 0; rt().newhand_Ctrl && rt().currentNewHandId != shown;) {
            shown = rt().currentNewHandId;
            SCOPED_TRACE("step " + std::to_string(shown));
            expectCopyOnRealControl();
            EXPECT_THAT(cutOffTexts(), IsEmpty());
            followHand(*this);
            const std::string request = sent();
            steps +=
                (steps.empty() ? "" : " ") + std::to_string(shown) + (request.empty() ? "" : ":" + request);
        }
        return steps;
    }

    void restart() {
        launch();
        tap("login.btnlogin");
        startGame();
        outwaitToast();
    }
};

TEST_F(JourneyTest, ANewGuestPlaysTheStoryAndEveryChainOverHttp) {
    useStandin(Wire::Loopback);
    arrive(*this);
    makeChoices(*this);
    fightStoryFight(*this);
    EXPECT_TRUE(shows("action.storynew2MC"));
    fightStoryFight(*this);
    EXPECT_TRUE(shows("action.storynew3MC"));
    waitUntil([this] { return !rt().game_Story_Ctrl; });
    EXPECT_TRUE(rt().win_Attack_Ctrl);

    for (const char* chain : kChains) {
        levelUp(*this);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(followChain(), chain);
    }
    EXPECT_THAT(log.problems, IsEmpty());
    EXPECT_THAT(log.missingSymbols(), IsEmpty());

    restart();
    EXPECT_FALSE(rt().newhand_Ctrl);
}

TEST_F(JourneyTest, ARestartInTheMiddleOfAChainResumesFurtherOn) {
    struct Break {
        int leftAt, stage, firstStep, resumedAt;
    };
    useStandin();
    playStory(*this);
    for (const Break& each :
         {Break{1005, 4, 1001, 1004}, {2004, 6, 2001, 2005}, {2012, 8, 2008, 2011}, {5007, 14, 5001, 5005}}) {
        reachStep(*this, each.leftAt);
        restart();
        ASSERT_EQ(rt().oStep, each.stage);
        EXPECT_EQ(rt().currentNewHandId, each.firstStep);
        // The improvement chain has to open its card again first.
        for (int taps = each.stage == 14 ? 3 : 1; taps > 0; --taps) {
            followHand(*this);
        }
        EXPECT_EQ(rt().currentNewHandId, each.resumedAt);
    }
    reachStep(*this, 5010);
}

}  // namespace
