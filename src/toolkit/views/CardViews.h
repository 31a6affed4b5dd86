#pragma once

#include "toolkit/MC.h"
#include "toolkit/views/Quality.h"

class RootBase;

/// What a tile shows in place of a card.
enum class Placeholder { Select, Locked };
enum class ChangeHint { Hidden, Shown };
enum class TeamSlot { Locked, Empty, Filled };

namespace FuncGame {

/// The standard tile of card lists and rewards. It alone shows the in-use mark.
View getCardSmall(const RootBase& rt, CardKind kind, const CardFace& card);

/// The compact tile with a star column, and the same for a slot without a card.
View getCardInfoSmall(const RootBase& rt, CardKind kind, const CardFace& card);
View getCardInfoSmall(Placeholder placeholder, const Value& caption = {});

/// The big view. Without level, name and stars it is only the framed picture.
View getCardInfoBig(const RootBase& rt, CardKind kind, const CardFace& card,
                    ChangeHint hint = ChangeHint::Hidden);

/// A team slot on its stage. For a locked or empty one, `card` holds only the caption, as its name.
View getCard(const RootBase& rt, TeamSlot slot, const CardFace& card);

/// A character's bare big picture.
View getCardView(const RootBase& rt, const Value& templateId);
View getCardBoss(const RootBase& rt, const Value& templateId, const Value& name);

}  // namespace FuncGame
