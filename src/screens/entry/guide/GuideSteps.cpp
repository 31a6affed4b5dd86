/*
 * Holds the tutorial as two constant tables, one of stages with their entry steps and one of steps
 * with the control to press, and looks up rows by number. The guide moves on by adding one to the
 * step id, so consecutive ids form a chain and a gap ends it. Controls that need arguments are
 * bound to them at compile time, which lets every row hold a plain function pointer.
 */
#include "screens/entry/guide/GuideSteps.h"

#include <algorithm>

#include "core/records/Palace.h"
#include "toolkit/views/Quality.h"

using namespace GuideControls;
using enum GuideStep::Advance;
using enum GuideStep::Preparation;
using enum CardKind;

namespace {

// Stage 4 enters at 1001, but once the current step is 1002 it jumps to 1004. Rows with only two
// numbers keep a skipFrom of 0, which matches no step id in the table below.
constexpr GuideStage kStages[] = {
    {3, 1001},  {4, 1001, 1002, 1004},
    {5, 2001},  {6, 2001, 2002, 2005},
    {7, 2008},  {8, 2008, 2009, 2011},
    {9, 3001},  {10, 4001},
    {11, 4011}, {12, 4021},
    {13, 5001}, {14, 5001, 5004, 5005},
    {15, 6001}, {16, 7001},
};

/// A control that takes arguments, as a table entry.
template <auto control, auto... arguments>
GuideControl with(Main& rt) {
    // Each set of arguments makes a separate function that takes only Main, as GuideStep::control
    // requires.
    return control(rt, arguments...);
}

// Fields left out take the defaults of GuideStep, so {2004} is a spoken step that moves on by a
// tap and prepares nothing. Step 2007 runs on into 2008, while 2013 ends its chain because there
// is no 2014; a new row with that id would lengthen the chain. A step marked OnReply stays until
// its reply arrives, so it suits only a control whose press leads to one.
constexpr GuideStep kSteps[] = {
    // A second member, and a weapon.
    {1001, teamButton, OnTap, CloseWindows},
    {1002, with<emptyTeamSlot, 1>, OnReply},
    {1003, with<cardToPick, 1>, OnReply},
    {1004, with<filledTeamSlot, 1>, OnReply},
    {1005, with<emptyGearSlot, Equipment>, OnReply},
    {1006, with<cardToPick, 0>, OnReply},

    // The market's two draws.
    {2001, marketButton, OnTap, CloseWindowsAndRebuildMenu},
    {2002, with<drawKeeper, Character>, OnReply},
    {2003, with<drawButton, Character>, OnReply},
    {2004},
    {2005, with<drawKeeper, Skill>, OnReply},
    {2006, with<drawButton, Skill>, OnReply},
    {2007},
    // A third member, and a skill.
    {2008, teamButton},
    {2009, with<emptyTeamSlot, 2>, OnReply},
    {2010, with<cardToPick, 2>, OnReply},
    {2011, with<filledTeamSlot, 2>, OnReply},
    {2012, with<emptyGearSlot, Skill>, OnReply},
    {2013, with<cardToPick, 0>, OnReply},

    // Composing.
    {3001, marketButton, OnTap, CloseWindows},
    {3002, composeKeeper, OnReply},
    {3003, recipeTile},
    {3004, composeButton, OnReply},
    {3005},

    // The palace's three workshops.
    {4001, palaceButton, OnReply, CloseWindowsAndRebuildMenu},
    {4002, with<workshop, Building::Fishing>, OnReply},
    {4003},

    {4011, palaceButton, OnReply, CloseWindows},
    {4012, with<workshop, Building::Hunting>, OnReply, CloseWindows},
    {4013},

    {4021, palaceButton, OnReply, CloseWindows},
    {4022, with<workshop, Building::Alchemy>, OnReply, CloseWindows},
    {4023},

    // Training and devouring a character.
    {5001, improveButton, OnTap, CloseWindowsAndRebuildMenu},
    {5002, with<improveKeeper, Character>, OnReply},
    {5003, cardToImprove, OnReply},
    {5004, trainButton, OnReply},
    {5005, devourTab, OnReply},
    {5006, feedSlot, OnReply},
    {5007, feedCandidate},
    {5008, confirmFeedButton, OnReply},
    {5009, devourButton, OnReply},
    {5010},

    // Decomposing a character.
    {6001, improveButton, OnTap, CloseWindows},
    {6002, with<improveKeeper, Character>, OnReply},
    {6003, cardToDecompose, OnReply},
    {6004, decomposeButton, OnReply},
    {6005},

    // Devouring equipment.
    {7001, improveButton, OnTap, CloseWindowsAndRebuildMenu},
    {7002, with<improveKeeper, Equipment>, OnReply},
    {7003, cardToImprove, OnReply},
    {7004, devourTab, OnReply},
    {7005, feedSlot, OnReply},
    {7006, feedCandidate},
    {7007, confirmFeedButton, OnReply},
    {7008, devourButton, OnReply},
    {7009},
};

}  // namespace

const GuideStage* findGuideStage(const Value& stage) {
    // Finds the first match, so stage numbers must stay unique. The pointer refers to a constant
    // table and stays valid for the whole run.
    const GuideStage* found = std::ranges::find(kStages, stage.toNumber(), &GuideStage::stage);
    return found == std::end(kStages) ? nullptr : found;
}

const GuideStep* findGuideStep(int id) {
    // An id just past a chain, such as 1007, gives null, and getNewhand then removes the guide's
    // layer.
    const GuideStep* found = std::ranges::find(kSteps, id, &GuideStep::id);
    return found == std::end(kSteps) ? nullptr : found;
}
