/*
 * Shows the rewards in rt.oAward on a board with the picture of a team card, and counts four
 * amounts up from zero. update() draws the board first, which creates the text fields in
 * counterTexts, then starts the timer whose handler rewrites them. Both sides go through
 * kCounters, so a row's icon, amount and text share one index.
 */
#include "screens/battle/Win_Award_Ctrl.h"

#include "core/Main.h"
#include "core/records/TeamBar.h"
#include "screens/battle/Popups.h"
#include "screens/battle/RewardStrip.h"
#include "toolkit/Func.h"
#include "toolkit/assets/Sounds.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr Milliseconds kTickPeriod = 3;
// The amounts are complete after 33 ticks of 3 ms, about a tenth of a second; the handler ignores
// the ticks left of the 200.
constexpr int kTicks = 200, kTicksToFullAmount = 33;
constexpr RewardStrip kStrip{"bg.winboardawardMC", {110, 370}, 5};

struct Counter {
    const char* icon;
    // A pointer to the getter, so that the timer can read the amount from a fresh Gains on each
    // tick.
    Value (Gains::*amount)() const;
    Colour colour;
};
// The length must match that of counterTexts, which is indexed by the same row.
constexpr std::array<Counter, 4> kCounters{{
    {"icon.iconawardexp", &Gains::experience, 0xC0FF00},
    {"icon.iconawardgold", &Gains::gold, 0xFFF000},
    {"icon.iconawardsilver", &Gains::silver, 0xCACACA},
    {"icon.iconawardcoin", &Gains::greenTokens, 0x00FEF1},
}};
constexpr double kCounterPitch = 50;

}  // namespace

void Win_Award_Ctrl::update() {
    updateAward();
    // Counting restarts with each update, in step with the texts that updateAward() has just set
    // back to "0".
    timerAwardNum = 0;
    rt.timerWinAward.start(
        *this, kTickPeriod, [this] { timerWinAwardHandler(); }, kTicks);
    Popups::updateUplvl(rt, uplvl_MC);
}

void Win_Award_Ctrl::updateAward() {
    MC& award = award_MC.rebuild();
    award.add(FuncGame::getBackGroupById("loginbg"));
    if (rt.oAward) addGains(award);
    Popups::addCloseTip(award);
    Func::click(award, [this] { rm(); });
}

void Win_Award_Ctrl::addGains(MC& award) {
    FuncGame::playFightSoundById(rt, "dropmoney");
    addPicture(award, "bg.awardboard", {90, 55});
    addPicture(award, "title.topaward", {265, 80});
    award.addStretched(FuncGame::getCharCardById(rt, FuncGame::CardPicture::Big, getCharId()),
                       {280, 130, 160, 240});
    for (std::size_t row = 0; row < kCounters.size(); ++row) {
        const double down = kCounterPitch * row;
        addPicture(award, kCounters[row].icon, {455, 170 + down});
        counterTexts[row] =
            award.add(FuncText::getTextField({590, 168 + down, 370, 50}, "0", kCounters[row].colour, 38));
    }
    const Gains gains{rt.oAward};
    if (gains.rewardCount() == 0) return kStrip.addOnBoard(award, rt, gains);
    kStrip.add(award, rt, gains);
}

Value Win_Award_Ctrl::getCharId() const {
    CardRecord best;
    for (int slot = 0; slot < TeamBar::kMaxSlots; ++slot) {
        const CardRecord member = TeamBar{rt.oCtb}.member(slot);
        // Only a strictly higher level replaces the best so far, so of several cards on the same
        // level the one in the lowest slot wins. If no card is chosen, the maid's picture stands
        // in.
        if (member.level() > best.level()) best = member;
    }
    return best ? best.templateId() : FuncGame::kMaid;
}

void Win_Award_Ctrl::timerWinAwardHandler() {
    if (++timerAwardNum > kTicksToFullAmount) return;
    const Gains gains{rt.oAward};
    for (std::size_t row = 0; row < kCounters.size(); ++row) {
        const std::int64_t amount = (gains.*kCounters[row].amount)().toLong();
        // Multiplying before the division keeps small amounts from being rounded to zero, and
        // makes the last step exact: 100 shows +3 at tick 1, +48 at tick 16 and +100 at tick 33.
        // An amount of zero or less keeps its "0".
        if (amount > 0 && counterTexts[row])
            counterTexts[row]->setText("+" + std::to_string(amount * timerAwardNum / kTicksToFullAmount));
    }
}
