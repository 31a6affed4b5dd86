#pragma once

#include "toolkit/Func.h"
#include "toolkit/views/ItemTiles.h"

class RootBase;

/// What the item dialog offers to do.
enum class BagMode { Use = 1, Sell = 2 };

/// The one thing that an offer is about, as its screen has drawn it.
struct Offered {
    View tile;
    Value name;
    Value description;
};

/// Modal dialogs; a new one replaces the one that is open. A button runs its action and then closes its own
/// dialog. Spans in braces are highlighted.
namespace FuncConfirm {

void addConfirmMC(RootBase& rt, const std::string& title, const std::string& message, Func::Action action);

/// The upgrade notice. It has no way back, and stays when its button is pressed.
void addVersionMC(RootBase& rt, const std::string& title, const std::string& message, Func::Action action);

/// Offers one or ten of the supplier's `goods`, each for `price` in green tokens or gold.
void addConfirmSupplierMC(RootBase& rt, const std::string& title, const Offered& goods, Currency currency,
                          const Value& price, Func::Action exchangeOne, Func::Action exchangeTen);

/// Offers to use an `item` of the bag, or to sell it for `salePrice` silver. Only a sale has `sellAll`.
void addConfirmBagMC(RootBase& rt, BagMode mode, const std::string& title, const Offered& item,
                     const Value& salePrice, Func::Action action, Func::Action sellAll = {});

/// Offers an `item` of the gold shop for `price` gold.
void addConfirmShopMC(RootBase& rt, const std::string& title, const Offered& item, const Value& price,
                      Func::Action buy);

}  // namespace FuncConfirm
