#pragma once

#include "core/records/FightRecord.h"
#include "toolkit/MC.h"

class Main;

/// What a playback shows around and over its fighters. Each view is already at its place.
namespace FightViews {

/// The player's name and title on the left, the opponent's on the right.
View namesBar(const Main& rt);
/// The two leaders face to face. An empty entry leaves its side empty.
View intro(const Main& rt, const CampEntry& own, const CampEntry& foe);
View skillBanner(const Main& rt, const CampEntry& caster, char skillFamily);
View speechPanel(const Main& rt, const CampEntry& speaker, const Value& text);

}  // namespace FightViews
