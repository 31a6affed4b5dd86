#pragma once

#include "core/window/Screen.h"

class Value;
enum class CardKind;
enum class SceneId;

/// The ways into screens that more than one other screen leads to. Each opens its window and asks for its
/// data, unless the root has that already; a `fresh…` opener asks all the same. They are defined by area,
/// beside the area's setters in core/data/.
namespace Open {

// The home hub.
void scene(Main& rt, SceneId id);
void battleHub(Main& rt);

// The palace, the player's own windows, and the five-tab bar.
void palace(Main& rt);
void freshPalace(Main& rt);
void playerInfo(Main& rt);
void settings(Main& rt);
void postbox(Main& rt);
void freshPostbox(Main& rt);
void keepGift(Main& rt);
void worldBoard(Main& rt);
void topUp(Main& rt);
void greeting(Main& rt);
void dailyTasks(Main& rt);
void activityBoard(Main& rt);

// Battle.
void stamina(Main& rt);
void freshStamina(Main& rt);
void worldBoss(Main& rt);
void arena(Main& rt);
void campaign(Main& rt);
void ladder(Main& rt);
void plunder(Main& rt);

// Cards, the storehouse and the market.
void giftBag(Main& rt);
void supplier(Main& rt);
void freshSupplier(Main& rt);
void recruit(Main& rt);
void freshRecruit(Main& rt);
void bless(Main& rt);
void freshBless(Main& rt);
void compose(Main& rt);
void freshCompose(Main& rt);
/// The list of the improvement hub.
void cardsToImprove(Main& rt, CardKind kind);
void freshCardsToImprove(Main& rt, CardKind kind);
/// The member of team slot `currentTeamId`.
void member(Main& rt);
void freshMember(Main& rt);
/// The picker for the slot that `currentCardType` and `currentCardFlag` name.
void cardPicker(Main& rt, const Caller& caller);
void freshCardPicker(Main& rt, const Caller& caller);
void cardDetail(Main& rt, const Caller& caller, CardKind kind, const Value& card);
/// The improvement window on the kind's first tab. Without a `cardId` the server chooses the card.
void improvement(Main& rt, const Caller& caller, CardKind kind, const Value& cardId);

}  // namespace Open
