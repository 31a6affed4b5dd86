#pragma once

#include "core/records/Improvement.h"
#include "toolkit/MC.h"

class Main;
class Win_Improve_Ctrl;

/// The right board of the improvement window: the content of one tab, for a card of kind `currentCardType`.
class ImprovementPage : public MC {
public:
    static constexpr Point kTrainPlace{680, 410};
    /// Of the ten-trainings button too, which a card that can be decomposed does not have.
    static constexpr Point kDecomposePlace{460, 410};
    /// Of the main button on every other page.
    static constexpr Point kActionPlace{680, 430};
    static constexpr Point feedSlotPlace(int slot) {
        return {440 + 180.0 * (slot % 3), 75 + 113.0 * (slot / 3)};
    }

    /// `actionKey` is what the page's main button sends.
    ImprovementPage(Main& rt, Win_Improve_Ctrl& window, Improvement record, const char* actionKey)
        : rt(rt),
          window(window),
          record(std::move(record)),
          card(this->record.card()),
          actionKey(actionKey) {}

    void drawTraining();
    void drawDevouring();
    void drawEvolving();
    void drawStarring();
    void drawCultivating();
    void drawLevel();

private:
    void addTrainingButtons();
    void addFeedSlots();
    void addFeedGains();
    void addCultivationGains();
    void addStatsWithGains();
    void addMaterialNeed(bool showsMaterial);
    void addMaterialTile(const MaterialNeed& need);
    /// A labelled box with a green figure.
    void addGainBox(Point place, const char* label, const Value& figure, Colour labelColour);
    /// The main button of a page that may pay with gold.
    void addRaiseButton(const char* caption);
    /// Fills the lower half of a page that has nothing to press.
    void addNote(const Value& text, Colour colour, int size);
    void addLimitLine(double y);

    void devour();
    void confirmOneClickDevouring();

    Main& rt;
    Win_Improve_Ctrl& window;
    const Improvement record;
    const CardRecord card;
    const char* const actionKey;
};
