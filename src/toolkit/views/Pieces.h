#pragma once

#include "toolkit/assets/PackageArt.h"
#include "toolkit/text/FuncText.h"
#include "toolkit/views/Quality.h"

/// The layers that the view builders have in common.
namespace Pieces {

inline constexpr Point kBoardPlace{20, 60};

inline bool isPositive(const Value& value) {
    return value.toNumber() > 0;
}

/// A picture and a clip of the main library.
Bitmap& addPicture(Container& view, std::string_view name, Point place = {});
MC& addClip(Container& view, std::string_view name, Point place = {});

/// An empty or absent text adds nothing.
void addText(Container& view, Align align, const Rect& box, const Value& text, int size,
             Colour colour = kWhite);

/// A text whose spans in braces take the colour `marked`.
TextSc& addMarkedText(Container& view, Align align, const Rect& box, const Value& text, int size,
                      Colour colour = kWhite, Colour marked = kGold);

/// A full-screen window's title, and the board that lies under it.
void addTitle(Container& window, std::string_view title);
void addTitledBoard(Container& window, std::string_view title, std::string_view board);

/// An empty picture for an unknown kind.
Image cardPicture(const RootBase& rt, CardKind kind, FuncGame::CardPicture size, const Value& templateId);
/// The frame of the card's quality step. Only characters and equipment have one.
void addQualityFrame(Container& view, CardKind kind, FuncGame::CardPicture size, const Value& grade,
                     Point place);
/// The small picture on its quality frame.
void addSmallCard(Container& view, const RootBase& rt, CardKind kind, const CardFace& card, Point place);

}  // namespace Pieces
