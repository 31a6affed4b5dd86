/*
 * Draws a list of cards as small tiles and leaves the marks and taps of each tile to the caller's
 * dresser. A list can first be narrowed with a test. The cover and the frame are pictures chosen
 * by the card's tier.
 */
#include "screens/cards/CardGrid.h"

#include "toolkit/views/CardViews.h"
#include "toolkit/views/Pieces.h"

namespace {

// A card without a valid quality counts as tier 1, so the picture names built from this still end
// in a number.
std::string tierOf(const CardRecord& card) {
    return std::to_string(card.quality().isValid() ? card.quality().tier() : 1);
}

}  // namespace

void CardGrid::add(Container& parent, const RootBase& rt, const TileGrid::Layout& layout, CardKind kind,
                   const Value& cards, Dresser dress) {
    TileGrid::addTo(parent, layout, cards, [&rt, kind, dress = std::move(dress)](const Value& entry) {
        const CardRecord card(entry);
        View tile = FuncGame::getCardSmall(rt, kind, card.face());
        dress(*tile, card);
        return tile;
    });
}

Value CardGrid::filtered(const Value& cards, const std::function<bool(const CardRecord&)>& keep) {
    Value::List kept;
    for (const Value& card : cards) {
        if (keep(CardRecord(card))) kept.push_back(card);
    }
    return Value::list(std::move(kept));
}

void CardGrid::cover(MC& tile, const CardRecord& card) {
    Pieces::addPicture(tile, "bg.cardbgsp0" + tierOf(card));
}

DisplayObject& CardGrid::addPickedFrame(MC& tile, const CardRecord& card) {
    return Pieces::addPicture(tile, "bg.cardbgrt0" + tierOf(card), {-7, -6});
}
