#pragma once

#include "faults/Faults.h"

/// `reply` with one field dropped, null, of the wrong type, empty, negative or huge, or one list cut short.
Value damaged(const Value& reply, Dice& dice);
