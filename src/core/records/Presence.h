#pragma once

#include "platform/io/Value.h"

/// Whether the game's screens count a server value as given: present, and neither the empty text nor 0,
/// whether the 0 came as a number or as a text. (`Value::isSet` keeps the text "0", as the entry screens
/// and the home hub need.)
inline bool isSetByValue(const Value& value) {
    return value.isSet() && (!value.isNumeric() || value.toNumber() != 0);
}

/// `Value::isSet` as a rule to hand on: the text "0" counts as given.
inline bool isSetAsSent(const Value& value) {
    return value.isSet();
}

/// Whether a name is given: present, and not the empty text. A player may be named "0".
inline bool isNamed(const Value& name) {
    return !name.text().empty();
}

/// Which of the two rules a screen counts presence by, for what several screens share.
using PresenceRule = bool (*)(const Value&);
