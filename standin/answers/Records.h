#pragma once

// The wire's forms of cards and rewards, which every area sends.

#include "standin/model/Catalogue.h"
#include "standin/wire/Wire.h"

namespace standin {

const std::string& nameOf(const Card& card);

// What a tile shows; `cardDetail` adds what the detail view shows.
Wire cardTile(const Card& card);
Wire cardDetail(const Card& card, const Stats& total);
Wire cardLink(const Card& card);
Wire& addStats(Wire& record, const Stats& stats, const std::string& keyPrefix = "");

// The cards of one kind as the card lists show them.
Wire cardList(const Player& player, Kind kind);
Wire listedCard(const Player& player, const Card& card);
bool decomposable(const Player& player, const Card& card);

// The comma list by which a boss is drawn.
std::string bossPicture(const Boss& boss);

Wire gainRecord(const Bundle& gain);
Wire::List gainedCards(const Bundle& gain);
Wire::List gainedItems(const Bundle& gain);

}  // namespace standin
