#pragma once

#include "platform/io/Value.h"

/// Whether the game's screens count a server value as given: present, and neither the empty text nor 0,
/// whether the 0 came as a number or as a text. (`Value::isSet` keeps the text "0", as the entry screens
/// need.)
inline bool isSetByValue(const Value& value) {
    return value.isSet() && (!value.isNumeric() || value.toNumber() != 0);
}
