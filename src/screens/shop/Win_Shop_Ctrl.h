/*
 * Declares the gold shop, with separate layers for tabs, goods and money so that each can be
 * rebuilt alone.
 */
#pragma once

#include "core/window/Win_Ctrl.h"

class ShopItem;

/// The gold shop: gift packs, materials and runes.
class Win_Shop_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    // Leaves tabs and goods untouched.
    void updateMoney() override;

private:
    void addFrame() override;
    void updateNav();
    void updateItems();

    void chooseTab(int tab, int shopType);
    void offer(const ShopItem& item);

    Layer nav{*this}, items{*this}, money{*this};
};
