#pragma once

#include "toolkit/MC.h"
#include "toolkit/views/Quality.h"

class RootBase;

/// What a tile shows of an item, or of the fragments of the character `id`. What is left out is not drawn.
struct ItemFace {
    Value id, count, name;
};

/// The values of these three are the server's.
enum class Currency { Gold = 1, Silver = 2, Coins = 3 };
enum class AwardKind { Gold = 1, Silver = 2, Card = 3, Fragment = 4, Item = 5 };
enum class ExplainKind { Character = 1, Equipment, Skill, Fragment, Item, FirstPicture = 11, SecondPicture };

enum class RowState { Normal, Selected };

/// The kind that marks fragments among the items of rewards, goods and bags.
inline constexpr int kFragmentKind = 10;

namespace FuncGame {

/// Item and fragment tiles. Only the big item tile shows a count of 0.
View getItemBig(const RootBase& rt, const ItemFace& item);
View getItemSmall(const RootBase& rt, const ItemFace& item);
View getItemChipBig(const RootBase& rt, const ItemFace& fragment);
View getItemChip(const RootBase& rt, const ItemFace& fragment);

/// A price to lay over a big tile, and a big item tile with its price.
View getShopCoin(Currency currency, const Value& price);
View getShopBig(const RootBase& rt, Currency currency, const Value& itemId, const Value& name,
                const Value& price);

/// A sign-in award from its split comma list; an empty tile for an unknown kind. From VIP level `doubleVip`
/// on, if there is one, the award counts double.
View getSignAwardMc(const RootBase& rt, AwardKind kind, const Value& fields, const Value& doubleVip = {});

/// A tile with `info` under it. For items too, `face.templateId` chooses the picture.
View getItemExplain(const RootBase& rt, ExplainKind kind, const CardFace& face, const Value& info);

/// The rows of the reward preview and of the guild's stage list. `rate` is a percentage.
View getBossDrop(const RootBase& rt, RowState state, const Value& itemId, const Value& name,
                 const Value& info);
View getCardGuild(const RootBase& rt, RowState state, const CardFace& boss, const Value& rate);

}  // namespace FuncGame
