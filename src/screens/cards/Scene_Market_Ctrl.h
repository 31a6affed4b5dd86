#pragma once

#include "core/records/LevelGates.h"
#include "core/records/Pending.h"
#include "core/window/Scene_Ctrl.h"
#include "screens/common/SceneFigure.h"

/// The market: the two draws, the shop, composing and the courier.
class Scene_Market_Ctrl : public Scene_Ctrl {
public:
    using Scene_Ctrl::Scene_Ctrl;

    static constexpr SceneFigure kRecruit{104001, "招募", {30, 290}};
    static constexpr SceneFigure kBless{103006, "神技", {190, 190}};
    static constexpr SceneFigure kShop{103001, "商铺", {530, 210}};
    static constexpr SceneFigure kCompose{105006, "合成", {760, 280}};
    static constexpr SceneFigure kPostman{107001, "邮差", {360, 275}};

    /// A draw's keeper, which always carries the red "N".
    static View drawKeeper(Main& rt, const SceneFigure& figure, LevelGates::Market gate);

private:
    using Opener = void (*)(Main&);

    void addFrame() override;
    void addDraw(const SceneFigure& figure, LevelGates::Market gate, Pending::Counter discount, Opener open);
    void addStall(const SceneFigure& figure, LevelGates::Market gate, Opener open);
    void addPostman();
};
