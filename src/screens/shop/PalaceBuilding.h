#pragma once

#include "core/records/Palace.h"
#include "toolkit/MC.h"

class Main;
class TextSc;

/// One building of the palace garden, with its name, its state and its red dot. The caller binds the tap.
class PalaceBuilding : public MC {
public:
    /// Already at its place in the garden.
    static std::shared_ptr<PalaceBuilding> create(const Main& rt, Building building);
    PalaceBuilding(const Main& rt, Building building) : rt(rt), building(building) {}

    static Point placeOf(Building building);
    /// "炼丹"
    static std::string nameOf(Building building);
    static bool isUnlocked(const Main& rt, Building building);
    /// Unlocked, and with a yield waiting.
    static bool isReady(const Main& rt, Building building);
    /// Asks for the yield of any building but the greeting hall.
    static void tend(Main& rt, Building building);

    /// False while the palace is not loaded or the building is switched off: only the picture shows then.
    bool isInService() const;
    /// Shows the building's present state, in place, so that a tap under way is not lost.
    void refresh();

private:
    void addCaption();
    std::pair<std::string, Colour> state() const;

    const Main& rt;
    const Building building;
    Ref<TextSc> caption;
    Ref<MC> dot;
};
