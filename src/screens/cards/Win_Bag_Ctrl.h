#pragma once

#include "core/window/Win_Ctrl.h"

class BagItem;
struct Offered;
struct StoreBag;

/// The items of bag `currentBagType`: a gift is used, anything else is sold.
class Win_Bag_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    /// Shows `bag`, asking for it first unless the root has it.
    void switchTo(const StoreBag& bag);

private:
    void addFrame() override;
    void updateTabs();
    View itemTile(const BagItem& item);

    /// What the dialog shows of the item.
    Offered offered(const BagItem& item) const;
    void offerToUse(const BagItem& item);
    void offerToSell(const BagItem& item);

    Layer tabs{*this}, grid{*this}, money{*this};
};
