/*
 * Draws cards at several sizes by stacking pictures and texts in a new view, where the order of
 * the calls is the order of the layers. The tiles and the big view go by the card's kind, and
 * values that are blank or not positive mostly drop their decoration instead of failing. The team
 * slot goes by its slot state instead and keeps its level plate and star row throughout.
 */
#include "toolkit/views/CardViews.h"

#include "platform/io/Format.h"
#include "toolkit/Func.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Stars.h"

using namespace Pieces;

namespace FuncGame {
namespace {

// Compared with Quality::tier() in getCardInfoBig, not with the raw grade.
constexpr int kTierWithoutCloud = 3;
// Shared by both getCardInfoSmall overloads, so that a slot without a card lines up with its
// neighbours that have one.
constexpr Point kCompactHolder{1, 1}, kCompactPicture{5, 5};
constexpr Rect kCompactName{10, 108, 95, 40};
/// The big view's name and stars stand above its frame, which starts at 58.
constexpr Rect kBigName{100, 9, 200, 40};
constexpr Point kBigStars{100, 36};
constexpr double kBigStarScale = 0.8;

// A range check, so it relies on Character being the lowest and Skill the highest kind. A kind
// outside that range reaches the placeholder branch in the tiles and leaves the big view's holder
// empty.
bool isKnown(CardKind kind) {
    return kind >= CardKind::Character && kind <= CardKind::Skill;
}

const char* pictureOf(Placeholder placeholder) {
    return placeholder == Placeholder::Select ? "char.charselectm" : "char.charlockm";
}

// With an unknown kind, templateId no longer names a card but chooses the placeholder: 1 shows the
// select picture, and anything else, blank included, the locked one.
void addPictureOrPlaceholder(MC& view, const RootBase& rt, CardKind kind, const CardFace& card, Point place) {
    if (isKnown(kind)) return addSmallCard(view, rt, kind, card, place);
    addPicture(view, pictureOf(card.templateId == 1 ? Placeholder::Select : Placeholder::Locked), place);
}

// Tests for a number and not for a positive one, so a growth of 0 is still shown. The plate and
// the text have separate places because the tiles offset them differently.
void addGrowth(MC& view, const Value& growth, Point plate, Point text) {
    if (!growth.isNumeric()) return;
    addPicture(view, "bg.cardbgcn", plate);
    addText(view, Align::Right, {text.x, text.y, 50, 40}, Format::fixed(growth.toNumber(), 1), 14, kGold);
}

// Forces 160 by 240 whatever the size of the source picture, so portraits in the big view and in
// team slots match.
void addPortrait(MC& view, const Image& picture, Point place) {
    view.addStretched(picture, {place.x, place.y, 160, 240});
}

// Skills have no quality frame and keep their own size. For the other kinds the frame goes in
// first, so that the portrait lies over it; its offset of -4 in a holder at 62 is what puts the
// frame's top at 58.
void addBigPicture(MC& holder, const RootBase& rt, CardKind kind, const CardFace& card) {
    if (!isKnown(kind)) return;
    const Image picture = cardPicture(rt, kind, CardPicture::Big, card.templateId);
    if (kind == CardKind::Skill) {
        holder.add(picture, {6, 6});
    } else {
        addQualityFrame(holder, kind, CardPicture::Big, card.grade, {-4, -4});
        addPortrait(holder, picture, {50, 0});
    }
}

}  // namespace

// The layers matter here: a skill's ground lies under its picture, the tile's frame over the
// picture, and the in-use mark comes last so that nothing hides it.
View getCardSmall(const RootBase& rt, CardKind kind, const CardFace& card) {
    constexpr Point kPicture{18, 14};
    View view = makeView();
    if (kind == CardKind::Skill) addPicture(*view, "bg.cardbgsb", kPicture);
    addPictureOrPlaceholder(*view, rt, kind, card, kPicture);
    addPicture(*view, "bg.cardbgs", {5, 5});
    if (isPositive(card.level)) {
        view->add(getLvBgById(rt, card.grade), {-8, -6});
        addText(*view, Align::Center, {-3, 13, 60, 40}, card.level, 20);
    }
    addGrowth(*view, card.growth, {67, 90}, {65, 97});
    addText(*view, Align::Center, {20, 122, 100, 40}, card.name, 18);
    if (isPositive(card.stars)) view->add(getStarSmallById(card.stars), {23, 150});
    if (card.isInUse()) addPicture(*view, "icon.iconuse", {80, 4});
    return view;
}

// The picture goes into the clip and the rest into the outer view, so level, growth and stars can
// reach past the clip's edges. The picture's place is relative to the holder: 1 + 5 puts it 6 from
// the view's corner.
View getCardInfoSmall(const RootBase& rt, CardKind kind, const CardFace& card) {
    View view = makeView();
    addPictureOrPlaceholder(addClip(*view, "bg.cardbgfMC", kCompactHolder), rt, kind, card, kCompactPicture);
    if (isPositive(card.level)) {
        view->add(getLvBgSmallById(rt, card.grade), {-10, -8});
        addText(*view, Align::Center, {-6, 8, 56, 40}, card.level, 20);
    }
    addGrowth(*view, card.growth, {54, 80}, {52, 88});
    addText(*view, Align::Center, kCompactName, card.name, 18);
    if (isPositive(card.stars)) view->add(getStarSmallShuById(card.stars), {110, 11});
    return view;
}

View getCardInfoSmall(Placeholder placeholder, const Value& caption) {
    View view = makeView();
    addPicture(addClip(*view, "bg.cardbgfMC", kCompactHolder), pictureOf(placeholder), kCompactPicture);
    addText(*view, Align::Center, kCompactName, caption, 18);
    return view;
}

// The level text needs only a positive level, while its plate also needs a positive grade. The
// cloud under the plate further needs a valid quality of another tier than kTierWithoutCloud,
// hence the nested checks.
View getCardInfoBig(const RootBase& rt, CardKind kind, const CardFace& card, ChangeHint hint) {
    View view = makeView();
    addBigPicture(addClip(*view, "bg.cardbgbMC", {0, 62}), rt, kind, card);
    if (isPositive(card.level)) {
        if (isPositive(card.grade)) {
            view->add(getLvBgById(rt, card.grade), {29, 0});
            const Quality quality(card.grade);
            if (quality.isValid() && quality.tier() != kTierWithoutCloud)
                addPicture(*view, "bg.lvbgbcloud", {40, 43});
        }
        addText(*view, Align::Center, {35, 18, 60, 40}, card.level, 20);
    }
    addText(*view, Align::Left, kBigName, card.name, 22);
    if (isPositive(card.stars)) Func::zoom(view->add(getStarBigById(card.stars), kBigStars), kBigStarScale);
    if (hint == ChangeHint::Shown) addText(*view, Align::Left, {168, 67, 100, 40}, "点击更换", 18, kGold);
    return view;
}

// Only a filled slot looks up a portrait by templateId. The level plate and the star row are
// requested in every state, so for a locked or empty slot these helpers receive a blank grade and
// blank stars, and "--" stands in for the level.
View getCard(const RootBase& rt, TeamSlot slot, const CardFace& card) {
    constexpr Point kFigure{10, 65};
    const bool locked = slot == TeamSlot::Locked;
    View view = makeView();
    addPicture(*view, locked ? "icon.iconstageg" : "icon.iconstage", {10, 260});
    if (slot == TeamSlot::Filled) {
        addPortrait(*view, getCharCardById(rt, CardPicture::Big, card.templateId), kFigure);
    } else {
        addPicture(*view, locked ? "char.charlock" : "char.charselect", kFigure);
    }
    view->add(getLvBgSmallById(rt, card.grade), {-1, 302});
    addText(*view, Align::Center, {5, 319, 51, 40}, isPositive(card.level) ? card.level : "--", 18);
    addText(*view, Align::Center, {58, 310, 90, 40}, card.name, 18);
    view->add(getStarSmallById(card.stars), {57, 335});
    return view;
}

View getCardView(const RootBase& rt, const Value& templateId) {
    View view = makeView();
    view->add(getCharCardById(rt, CardPicture::Big, templateId), {35, 63});
    return view;
}

View getCardBoss(const RootBase& rt, const Value& templateId, const Value& name) {
    View view = makeView();
    addClip(*view, "bg.cardbgcMC").add(getCharCardById(rt, CardPicture::Small, templateId), {13, 11});
    addText(*view, Align::Center, {5, 115, 120, 40}, name, 20);
    return view;
}

}  // namespace FuncGame
