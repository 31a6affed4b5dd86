#pragma once

#include "core/window/Win_Ctrl.h"

class Zone;

/// The list of zones. A pick holds only once it is confirmed.
class Server_Select_Ctrl : public Win_Ctrl {
public:
    Server_Select_Ctrl(Main& rt, Caller caller);

    void update() override;
    void rm() override;

private:
    void addFrame() override;
    void addRow(MC& row, int rowIndex);
    void addCell(MC& cell, const Zone& zone, int index);
    void markCell(int index);
    void confirm();

    const int previousZoneId;
    Layer info_MC{*this};
    Ref<DisplayObject> checkTrue;
};
