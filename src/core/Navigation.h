#pragma once

#include "core/window/Screen.h"

class Value;
enum class CardKind;
enum class SceneId;

/// The ways into screens that more than one other screen leads to. Each opens its window and asks for its
/// data, unless the root has that already.
namespace Open {

void scene(Main& rt, SceneId id);
void battleHub(Main& rt);
void palace(Main& rt);
/// The same, never from the cache.
void freshPalace(Main& rt);

void playerInfo(Main& rt);
void settings(Main& rt);
void stamina(Main& rt);
void postbox(Main& rt);
/// The same two, never from the cache.
void freshStamina(Main& rt);
void freshPostbox(Main& rt);
void keepGift(Main& rt);
void worldBoard(Main& rt);

void topUp(Main& rt);
void greeting(Main& rt);
void dailyTasks(Main& rt);
void activityBoard(Main& rt);

void giftBag(Main& rt);
void supplier(Main& rt);
void recruit(Main& rt);
void bless(Main& rt);
void compose(Main& rt);
/// The list of the improvement hub.
void cardsToImprove(Main& rt, CardKind kind);
/// The member of team slot `currentTeamId`.
void member(Main& rt);
/// The picker for the slot that `currentCardType` and `currentCardFlag` name.
void cardPicker(Main& rt, const Caller& caller);
/// The same seven, never from the cache.
void freshSupplier(Main& rt);
void freshRecruit(Main& rt);
void freshBless(Main& rt);
void freshCompose(Main& rt);
void freshCardsToImprove(Main& rt, CardKind kind);
void freshMember(Main& rt);
void freshCardPicker(Main& rt, const Caller& caller);

void cardDetail(Main& rt, const Caller& caller, CardKind kind, const Value& card);
/// The improvement window on the kind's first tab. Without a `cardId` the server chooses the card.
void improvement(Main& rt, const Caller& caller, CardKind kind, const Value& cardId);

void worldBoss(Main& rt);
void arena(Main& rt);
void campaign(Main& rt);
void ladder(Main& rt);
void plunder(Main& rt);

}  // namespace Open
