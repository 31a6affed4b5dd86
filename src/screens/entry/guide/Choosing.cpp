/*
 * Finds the list entry that a guide step should point at and builds a pressable copy of its card
 * tile. The search by index is shared, the tile version narrows it to what is in view, and the
 * card version adds place, picture and action. When nothing is usable, the empty result ends as a
 * control without a copy.
 */
#include "screens/entry/guide/Choosing.h"

#include "core/Main.h"
#include "toolkit/views/CardViews.h"

std::optional<int> Choosing::entry(int wanted, int count, const std::function<bool(int)>& isUsable) {
    if (wanted < count && isUsable(wanted)) return wanted;
    for (int index = 0; index < count; ++index) {
        if (isUsable(index)) return index;
    }
    return std::nullopt;
}

std::optional<int> Choosing::tile(const TileGrid::Layout& grid, const Value& entries, int wanted,
                                  const std::function<bool(const Value&)>& isUsable) {
    // With 3 columns and 2 rows in view, ten entries are searched only up to index 5.
    const int inView = std::min(entries.size(), grid.columns * grid.lastRowsInView);
    return entry(wanted, inView, [&](int index) { return isUsable(entries[index]); });
}

GuideControl Choosing::card(const Main& rt, const CardChoice& choice) {
    const auto index = tile(choice.grid, choice.cards, choice.wanted, [&](const Value& entry) {
        const CardRecord card(entry);
        // The filter is tested first, since calling an empty std::function throws.
        return card && (!choice.isUsable || choice.isUsable(card));
    });
    if (!index) return {};
    const CardRecord card(choice.cards[*index]);
    return GuideControl::at(choice.grid.tilePlace(*index),
                            FuncGame::getCardSmall(rt, rt.currentCardType, card.face()),
                            [card, press = choice.press] { press(card); });
}
