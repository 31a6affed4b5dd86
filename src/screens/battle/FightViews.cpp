/*
 * Builds the views that frame a fight: the bar of names, the leaders' introduction, the skill
 * banner and the speech panel. Each function reads the records it is given, assembles a new view
 * and returns it without keeping it, so the caller decides how long it shows. The slot of a
 * fighter chooses the side, through FuncFight.
 */
#include "screens/battle/FightViews.h"

#include "core/Main.h"
#include "core/records/Player.h"
#include "core/records/Presence.h"
#include "screens/battle/FuncFight.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;
using FuncFight::fillPart;
using FuncGame::getCardView;

namespace {

// The two sides of the speech panel. A `facing` of -1 mirrors the light and the card, so the foe's
// x values for them lie near the right end; the text is placed but not mirrored.
struct SpeechLayout {
    double facing;
    Point light, picture, text;
    Colour colour;
};
constexpr SpeechLayout kOwnSpeech{1, {0, -175}, {20, -240}, {256, 20}, 0x05E600};
constexpr SpeechLayout kFoeSpeech{-1, {930, -175}, {910, -240}, {50, 20}, 0xFFF000};

void addName(MC& bar, double x, const Value& name, const Value& honour) {
    constexpr double kWidth = 210;
    addText(bar, Align::Center, {x, 15, kWidth, 30}, name, 18);
    // Without an honour the name stands alone, with no plate under it.
    if (!isSetByValue(honour)) return;
    addPicture(bar, "bg.arenatitlehonor", {x, 43});
    addText(bar, Align::Center, {x, 49, kWidth, 30}, honour, 16, kYellow);
}

}  // namespace

View FightViews::namesBar(const Main& rt) {
    const Player player{rt.oCub};
    const FightRecord fight{rt.oFight};
    View bar = makeView();
    addName(*bar, 5, player.name(), player.honour());
    // A foe without a name of its own goes by the name of the gate under attack.
    addName(*bar, 744, isNamed(fight.foeName()) ? fight.foeName() : rt.currentAttackGateName,
            fight.foeHonour());
    return bar;
}

View FightViews::intro(const Main& rt, const CampEntry& own, const CampEntry& foe) {
    View clip = FuncRes::getResMCById("action.startpk");
    clip->setPosition(kFullScreen.origin());
    // The entry must be tested first, as an empty one has no card to show.
    if (own) fillPart(*clip, "left", getCardView(rt, own.templateId()));
    if (foe) fillPart(*clip, "right", getCardView(rt, foe.templateId()));
    return clip;
}

View FightViews::skillBanner(const Main& rt, const CampEntry& caster, char skillFamily) {
    // Slot 200 is no foe by this test and gets the left banner, whereas speechPanel, which tests
    // for the own side, gives it the foe's layout.
    View clip = FuncRes::getResMCById(FuncFight::isFoe(caster.slot()) ? "action.skillreleaseRMC"
                                                                      : "action.skillreleaseLMC");
    // The family is the last character of the picture's name: 'a' gives "skill.name10a".
    fillPart(*clip, "skill", FuncRes::getResByName(std::string("skill.name10") + skillFamily));
    fillPart(*clip, "card", getCardView(rt, caster.templateId()));
    return clip;
}

View FightViews::speechPanel(const Main& rt, const CampEntry& speaker, const Value& text) {
    const SpeechLayout& layout = FuncFight::isOwn(speaker.slot()) ? kOwnSpeech : kFoeSpeech;
    View panel = makeView();
    panel->setPosition({14, 515});
    addPicture(*panel, "bg.speakbg");
    addPicture(*panel, "icon.iconspeakmore", {421, 86});
    addPicture(*panel, "bg.speaklight", layout.light).setScale(layout.facing, 1);
    panel->add(getCardView(rt, speaker.templateId()), layout.picture).setScale(layout.facing, 1);
    addText(*panel, Align::Left, {layout.text.x, layout.text.y, 650, 160}, text, 22, layout.colour);
    return panel;
}
