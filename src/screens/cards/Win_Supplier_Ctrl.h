#pragma once

#include "core/window/Win_Ctrl.h"

class Goods;

/// The shop that exchanges goods for green tokens or gold.
class Win_Supplier_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;
    void updateMoney() override;

private:
    void addFrame() override;
    View goodsTile(const Goods& goods);

    void offer(const Goods& goods);

    Layer grid{*this}, money{*this};
};
