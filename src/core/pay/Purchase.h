#pragma once

#include "core/pay/PayMethod.h"
#include "core/records/PayRatio.h"

class Main;

/// Buying a tier, by whichever road this build takes.
namespace Purchase {

/// Starts to listen for in-app purchases, in the build that has them.
void prepare(Main& rt);

/// Starts the purchase. The offer that comes back is empty unless the player must first choose a method.
PayOffer start(Main& rt, const PayTier& tier);

}  // namespace Purchase
