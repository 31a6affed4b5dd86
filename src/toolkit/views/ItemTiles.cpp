/*
 * Composes item, fragment, award and shop tiles and the wide list rows from a few private
 * builders. The public functions choose the motif, the text boxes and the rule for showing a
 * count, then pass on to bigTile, smallTile or row. Awards, shop goods and explanations reuse
 * finished tiles and lay their extras on top, so moving something in a builder also moves it under
 * those extras.
 */
#include "toolkit/views/ItemTiles.h"

#include "toolkit/Func.h"
#include "toolkit/views/CardViews.h"
#include "toolkit/views/FuncNum.h"
#include "toolkit/views/Pieces.h"
#include "toolkit/views/Stars.h"

using namespace Pieces;

namespace FuncGame {
namespace {

// Gold and silver awards have no item id of their own, so awardTile borrows the pictures of these
// two items.
constexpr int kGoldItem = 50001, kSilverItem = 50002;
constexpr Colour kDropName = 0xFFEA00, kFinishedRate = 0xF6FF00;
constexpr Rect kRowName{120, 20, 115, 40};

// Decides which library an id belongs to: item pictures for Item, small character pictures for the
// other two.
enum class Motif { Item, Fragment, Character };

// A fragment is its character's picture with a grey layer at the same place, so the grey has to be
// added second.
void addMotif(MC& view, const RootBase& rt, Motif motif, const Value& id, Point place) {
    view.add(motif == Motif::Item ? getItemById(rt, id) : getCharCardById(rt, CardPicture::Small, id), place);
    if (motif == Motif::Fragment) addPicture(view, "char.chargray", place);
}

// Without a positive id only the ground is drawn, which is how an award of unknown kind becomes an
// empty tile.
View onPlainGround(const RootBase& rt, Motif motif, const Value& id) {
    constexpr Point kPicture{13, 9};
    View view = makeView();
    addPicture(*view, "bg.cardbgsb", kPicture);
    if (isPositive(id)) addMotif(*view, rt, motif, id, kPicture);
    return view;
}

// The caller decides on the count, since items and fragments treat 0 differently. The digits end
// at x = 100: a count of 25 is 2 * 15 = 30 wide and starts at 70. The cross is a child of the
// digit row at -15, so it lands at 55 and stays next to the first digit however long the number
// is.
View bigTile(const RootBase& rt, Motif motif, const ItemFace& item, bool showsCount) {
    View view = onPlainGround(rt, motif, item.id);
    addPicture(*view, "bg.cardbgs");
    addText(*view, Align::Center, {5, 117, 120, 40}, item.name, 18);
    if (showsCount) {
        MC& count = view->add(FuncNum::getNumsR(FuncNum::kBigCount, item.count, {100, 145}));
        addPicture(count, "icon.iconx", {-FuncNum::kBigCount.pitch, 0});
    }
    return view;
}

// Shows a count only above 0 and without a cross. The digits end at 95, so a single 7, 14 wide,
// starts at 81.
View smallTile(const RootBase& rt, Motif motif, const ItemFace& item, const Rect& nameBox, int nameSize) {
    View view = makeView();
    addMotif(addClip(*view, "bg.cardbgfMC"), rt, motif, item.id, {3, 3});
    addText(*view, Align::Center, nameBox, item.name, nameSize);
    if (isPositive(item.count)) view->add(FuncNum::getNumsR(FuncNum::kSmallCount, item.count, {95, 77}));
    return view;
}

// The layout of `fields` depends on the kind. Gold and silver have the amount first, and it goes
// into the name while the count stays 1. A card has template, stars, grade and level in 0 to 3,
// its kind in 5 and its name in 6. Fragments and items have id, count and name.
View awardTile(const RootBase& rt, AwardKind kind, const Value& fields) {
    switch (kind) {
        case AwardKind::Gold: return getItemBig(rt, {kGoldItem, 1, Func::getNumWan(fields[0]) + "金币"});
        case AwardKind::Silver: return getItemBig(rt, {kSilverItem, 1, Func::getNumWan(fields[0]) + "银币"});
        case AwardKind::Card:
            return getCardSmall(rt, cardKindOf(fields[5]),
                                {.templateId = fields[0],
                                 .level = fields[3],
                                 .name = fields[6],
                                 .stars = fields[1],
                                 .grade = fields[2]});
        case AwardKind::Fragment: return getItemChipBig(rt, {fields[0], fields[1], fields[2]});
        case AwardKind::Item: return getItemBig(rt, {fields[0], fields[1], fields[2]});
    }
    // Reached when the kind was made from a number that no enumerator has.
    return getItemBig(rt, {});
}

// Cards are drawn straight into the holder, while fragments and items come as whole tiles with an
// inset of their own and so start further up and left. An unknown kind leaves the holder empty.
void addExplained(MC& holder, const RootBase& rt, ExplainKind kind, const CardFace& face) {
    constexpr Point kPicture{13, 11}, kTile{8, 6};
    switch (kind) {
        case ExplainKind::Character: addSmallCard(holder, rt, CardKind::Character, face, kPicture); break;
        case ExplainKind::Equipment: addSmallCard(holder, rt, CardKind::Equipment, face, kPicture); break;
        case ExplainKind::Skill: addSmallCard(holder, rt, CardKind::Skill, face, kPicture); break;
        case ExplainKind::Fragment: holder.add(getItemChip(rt, {.id = face.templateId}), kTile); break;
        case ExplainKind::Item: holder.add(getItemSmall(rt, {.id = face.templateId}), kTile); break;
        case ExplainKind::FirstPicture: addPicture(holder, "bg.winexplain01", kPicture); break;
        case ExplainKind::SecondPicture: addPicture(holder, "bg.winexplain02", kPicture); break;
    }
}

// The frame is added last and lies over both the picture and the selection arrow; selecting a row
// also swaps the frame's picture.
View row(const RootBase& rt, RowState state, Motif motif, const Value& id) {
    View view = onPlainGround(rt, motif, id);
    if (state == RowState::Selected) addPicture(*view, "icon.iconarrowrighty", {245, 45});
    addPicture(*view, state == RowState::Selected ? "bg.cardbghg" : "bg.cardbgh");
    return view;
}

}  // namespace

// A blank count hides the number, whereas 0 is drawn, so leave the count out to get a tile without
// one.
View getItemBig(const RootBase& rt, const ItemFace& item) {
    return bigTile(rt, Motif::Item, item, item.count.isNumeric() && item.count.toNumber() >= 0);
}

View getItemSmall(const RootBase& rt, const ItemFace& item) {
    return smallTile(rt, Motif::Item, item, {5, 96, 100, 35}, 18);
}

View getItemChipBig(const RootBase& rt, const ItemFace& fragment) {
    return bigTile(rt, Motif::Fragment, fragment, isPositive(fragment.count));
}

View getItemChip(const RootBase& rt, const ItemFace& fragment) {
    return smallTile(rt, Motif::Fragment, fragment, {-2, 95, 120, 40}, 20);
}

// The icon depends only on the currency and the text only on a positive price, so a price of 0
// leaves the icon alone. The offsets are those of a big tile, over which this view is laid at its
// origin.
View getShopCoin(Currency currency, const Value& price) {
    View view = makeView();
    switch (currency) {
        case Currency::Gold: addPicture(*view, "bg.infogoldsmall", {25, 145}); break;
        case Currency::Silver: addPicture(*view, "bg.infosilversmall", {25, 145}); break;
        case Currency::Coins: addPicture(*view, "bg.infocoinsmall", {28, 143}); break;
    }
    if (isPositive(price)) addText(*view, Align::Left, {60, 144, 100, 35}, price, 18);
    return view;
}

// The count is left blank on purpose: bigTile would draw it at y = 145, the line where the price
// goes.
View getShopBig(const RootBase& rt, Currency currency, const Value& itemId, const Value& name,
                const Value& price) {
    View view = getItemBig(rt, {.id = itemId, .name = name});
    view->add(getShopCoin(currency, price));
    return view;
}

// A doubleVip of 3 adds the picture "icon.doubleVipAward3" over the finished tile; without a
// positive level the tile stays as awardTile made it.
View getSignAwardMc(const RootBase& rt, AwardKind kind, const Value& fields, const Value& doubleVip) {
    View view = awardTile(rt, kind, fields);
    if (isPositive(doubleVip))
        view->add(getResourceById(rt, "icon.doubleVipAward" + doubleVip.text()), {67, 2});
    return view;
}

// Level, name and stars are drawn here for every kind. The fragment and item tiles therefore get
// only an id, which keeps their own name and count from appearing as well.
View getItemExplain(const RootBase& rt, ExplainKind kind, const CardFace& face, const Value& info) {
    View view = makeView();
    addExplained(addClip(*view, "bg.cardbgcMC"), rt, kind, face);
    if (isPositive(face.level)) {
        view->add(getLvBgSmallById(rt, face.grade), {-17, -15});
        addText(*view, Align::Center, {-10, 1, 50, 40}, face.level, 20);
    }
    addText(*view, Align::Center, {5, 116, 120, 40}, face.name, 18);
    addText(*view, Align::Left, {-40, 150, 210, 90}, info, 18);
    if (isPositive(face.stars)) view->add(getStarSmallShuById(face.stars), {127, 16});
    return view;
}

View getBossDrop(const RootBase& rt, RowState state, const Value& itemId, const Value& name,
                 const Value& info) {
    View view = row(rt, state, Motif::Item, itemId);
    addText(*view, Align::Center, kRowName, name, 18, kDropName);
    addText(*view, Align::Center, {120, 50, 115, 100}, info, 18);
    return view;
}

// From 100 upwards the row gets the finish mark and the rate changes colour. The text is the rate
// as it came, so 99.5 stays white and a value above 100 is not cut back.
View getCardGuild(const RootBase& rt, RowState state, const CardFace& boss, const Value& rate) {
    View view = row(rt, state, Motif::Character, boss.templateId);
    addText(*view, Align::Center, kRowName, boss.name, 18);
    if (isPositive(boss.stars)) view->add(getStarSmallById(boss.stars), {132, 52});
    const bool finished = rate.toNumber() >= 100;
    if (finished) addPicture(*view, "icon.iconfinish", {3, 0});
    addText(*view, Align::Right, {100, 80, 130, 80}, rate.text() + "%", 26,
            finished ? kFinishedRate : kWhite);
    return view;
}

}  // namespace FuncGame
