#pragma once

#include "platform/io/Value.h"
#include "toolkit/assets/FuncRes.h"

class RootBase;

/// Pictures and clips of the eight asset packages. Before a package has loaded, and for a symbol it lacks,
/// they are placeholders, each with one debug line.
namespace FuncGame {

enum class CardPicture { Big, Small };

/// The card template of the head maid, who speaks for the game.
inline constexpr int kMaid = 101001;

Image getCharCardById(const RootBase& rt, CardPicture type, const Value& id);
Image getEquipCardById(const RootBase& rt, CardPicture type, const Value& id);
Image getSkillCardById(const RootBase& rt, CardPicture type, const Value& id);
Image getItemById(const RootBase& rt, const Value& id);
/// Of "CardResource" and "CardOther", by resource name.
Image getResourceById(const RootBase& rt, std::string_view name);
Image getOtherCardById(const RootBase& rt, std::string_view name);
View getFightCardById(const RootBase& rt, std::string_view name);
SoundData getSoundCardById(const RootBase& rt, std::string_view name);

/// The level badge of a quality grade, at full size, 0.9 and 0.6.
Image getLvBgById(const RootBase& rt, const Value& grade);
Image getLvBgSmallById(const RootBase& rt, const Value& grade);
Image getLvBgFightById(const RootBase& rt, const Value& grade);

/// A full-screen background of six tiles, from the main library and from "CardOther".
View getBackGroupById(const std::string& name);
View getBackGroupById3(const RootBase& rt, const std::string& name);
/// Six tiles in the backgrounds' grid; `tile` makes the picture of a number from 1 to 6.
View tiledBackground(const std::function<Image(int)>& tile);

enum class Play { Once, Loop };

/// A clip of the main library, and a fighter's clip. Played once, it rests on its last frame.
View playActionById(std::string_view name, Play mode = Play::Once);
View playFightActionById(const RootBase& rt, const Value& fighterId, const std::string& action,
                         Play mode = Play::Once);

}  // namespace FuncGame
