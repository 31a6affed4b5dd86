#pragma once

#include "core/window/Win_Ctrl.h"
#include "toolkit/text/FuncInput.h"

/// The player's profile and the VIP privileges; the way to renaming, gift codes, the settings and top-up.
class Win_Info_Ctrl : public Win_Ctrl {
public:
    using Win_Ctrl::Win_Ctrl;

    void update() override;

private:
    void addFrame() override;
    void updateInfo();
    void updateVip();
    void updateConvert();

    void openRename();
    void redeem();

    Layer info_MC{*this}, vip_MC{*this}, convert_MC{*this};
    Ref<InputSc> giftCode;
};
