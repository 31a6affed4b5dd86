#pragma once

#include "core/records/Presence.h"
#include "core/records/WorldMessage.h"
#include "toolkit/text/FuncText.h"

/// How the ticker or the board shows a world message. Players' lines have the same colours in both.
struct MessageStyle {
    int size;
    /// A system notice, and its spans in <> and in {}.
    Colour notice, angled, braced;
    /// The palette for the name of a linked card.
    Colour (Quality::*cardColour)() const;
    /// Whether a sender's honour and VIP level and a notice's card count as given.
    PresenceRule isGiven;
};

Label messageLine(const Rect& box, const WorldMessage& message, const Value& ownId,
                  const MessageStyle& style);
