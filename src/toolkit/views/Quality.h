#pragma once

#include <string>

#include "platform/Geometry.h"
#include "platform/io/Value.h"

/// The values are the server's. Views draw a placeholder for any other.
enum class CardKind { Character = 1, Equipment = 2, Skill = 3 };

inline CardKind cardKindOf(const Value& kind) {
    return static_cast<CardKind>(kind.toInt());
}

/// A card's quality grade: 1 to 18, in three tiers of six steps. Any other grade is harmless and has no name.
class Quality {
public:
    explicit Quality(const Value& grade) : number(grade.toInt()) {}

    bool isValid() const;
    /// Neither a grade nor the 0 of a card without one.
    bool isOutOfRange() const;
    int grade() const { return number; }
    /// Both count from 1, and are 0 for a grade outside 1 to 18.
    int step() const;
    int tier() const;

    /// The step's colour in the card palette, and in the calmer one of the message board.
    Colour colour() const;
    Colour chatColour() const;

    /// "圣·六品", and its "圣·", which the card detail also puts before the card's name.
    std::string gradeName() const;
    std::string namePrefix() const;

    /// Not valid after the highest grade.
    Quality next() const { return isValid() ? Quality(number + 1) : *this; }

private:
    int number;
};

/// What a view shows of a card. Whatever is left out is not drawn.
struct CardFace {
    Value templateId, level, name, stars, grade, inUse, growth;

    bool isInUse() const { return inUse == 1 || inUse == 2; }
};
