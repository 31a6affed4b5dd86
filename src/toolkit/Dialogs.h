#pragma once

#include "toolkit/Func.h"

class RootBase;

/// What the item dialog offers to do.
enum class BagMode { Use = 1, Sell = 2 };

/// Modal dialogs; a new one replaces the one that is open. A button runs its action and then closes its own
/// dialog. Spans in braces are highlighted.
namespace FuncConfirm {

void addConfirmMC(RootBase& rt, const std::string& title, const std::string& message, Func::Action action);

/// The upgrade notice. It has no way back, and stays when its button is pressed.
void addVersionMC(RootBase& rt, const std::string& title, const std::string& message, Func::Action action);

/// Offers one or ten of the supplier's `goods`.
void addConfirmSupplierMC(RootBase& rt, const std::string& title, const Value& goods,
                          Func::Action exchangeOne, Func::Action exchangeTen);

/// Offers to use or sell an `item` of the bag of kind `bagKind`. Only a sale has `sellAll`.
void addConfirmBagMC(RootBase& rt, BagMode mode, int bagKind, const std::string& title, const Value& item,
                     Func::Action action, Func::Action sellAll = {});

/// Offers an `item` of the gold shop.
void addConfirmShopMC(RootBase& rt, const std::string& title, const Value& item, Func::Action buy);

}  // namespace FuncConfirm
