#pragma once

class Main;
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
void stamina(Main& rt);
void postbox(Main& rt);
/// The same, never from the cache.
void freshPostbox(Main& rt);
void keepGift(Main& rt);
void worldBoard(Main& rt);

void topUp(Main& rt);
void greeting(Main& rt);
void dailyTasks(Main& rt);
void activityBoard(Main& rt);

void giftBag(Main& rt);
void supplier(Main& rt);
void worldBoss(Main& rt);
void arena(Main& rt);

}  // namespace Open
