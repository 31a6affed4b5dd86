#pragma once

#include "screens/entry/guide/GuideControls.h"

/// Where a tutorial stage enters its chain. A stage that is half done skips the steps that lie behind it.
struct GuideStage {
    int stage;
    int firstStep;
    int skipFrom = 0, skipTo = 0;
};

/// One step of a chain. The id after a chain's last step has no row, and so ends the guide.
struct GuideStep {
    /// A step that waits is moved on by its reply's setter, through `advanceGuide`.
    enum Advance { OnTap, OnReply };
    /// What makes room for the step. A rebuilt menu has the buttons that the new level has unlocked.
    enum Preparation { None, CloseWindows, CloseWindowsAndRebuildMenu };

    int id;
    /// Null when the maid only speaks, and her panel takes the tap.
    GuideControl (*control)(Main& rt) = nullptr;
    Advance advance = OnTap;
    Preparation first = None;
};

/// Both are null when there is no such row.
const GuideStage* findGuideStage(const Value& stage);
const GuideStep* findGuideStep(int id);
