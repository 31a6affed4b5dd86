#pragma once

#include "core/records/CardRecord.h"
#include "toolkit/Func.h"

class Main;

/// What several windows of the cards and the market draw or ask alike.
namespace CardWindowParts {

/// The yellow of labels and notes.
inline constexpr Colour kLabel = 0xFFF000;

/// The frame of the windows that pick cards of one kind.
void addPickerBoard(Container& window, CardKind kind);
/// The market's untitled frame, with a board inside it.
void addMarketBoard(Container& window, const Main& rt, std::string_view innerBoard, Point place);

/// The player's gold and silver, beside the title.
void addMoneyCounters(Container& view, const Main& rt);

/// The left board's content: the big card, which takes the tap, over its experience, growth and stats.
void addCardSummary(Container& view, const Main& rt, CardKind kind, const CardRecord& card, Func::Action tap);

void decompose(Main& rt, const CardRecord& card);
void confirmDecomposing(Main& rt, const CardRecord& card);

/// With one decimal; empty for what is no number.
std::string growthText(const CardRecord& card);

}  // namespace CardWindowParts
