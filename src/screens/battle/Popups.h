#pragma once

#include "toolkit/Layer.h"

class Main;

/// What the award popup and the result window have in common.
namespace Popups {

void addCloseTip(MC& parent);

/// During the tutorial, announces a level just reached, once, and leads into the guide to what it opens.
/// `layer` belongs to the window that shows it.
void updateUplvl(Main& rt, Layer& layer);

}  // namespace Popups
