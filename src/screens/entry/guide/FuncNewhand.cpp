#include "screens/entry/guide/FuncNewhand.h"

#include "core/Main.h"
#include "platform/display/Timer.h"
#include "platform/io/Log.h"
#include "screens/entry/Main_Menu_Ctrl.h"
#include "screens/entry/guide/GuideSteps.h"
#include "toolkit/views/Pieces.h"

using namespace Pieces;

namespace {

constexpr Colour kMaidTitle = 0xBAFF00;
/// The panel stands at the foot of the screen, unless the step points at the menu bar there.
constexpr double kPanelLow = 270, kPanelAboveMenu = 120;

/// What has just been gained should be seen while the maid speaks of it.
constexpr double kThinVeil = 0.25;

constexpr double kHandLength = 135;
/// The fingertip reaches this far into a copy, and stays this near to the middle of a wide one.
constexpr double kHandOverlap = 16, kHandReach = 54;

int stepToShow(const Main& rt) {
    const GuideStage* stage = findGuideStage(rt.oStep);
    return stage && stage->skipFrom == rt.currentNewHandId ? stage->skipTo : rt.currentNewHandId;
}

void prepare(Main& rt, GuideStep::Preparation preparation) {
    if (preparation == GuideStep::None) return;
    rt.cleanMC();
    if (preparation == GuideStep::CloseWindowsAndRebuildMenu && rt.main_Menu_Ctrl)
        rt.main_Menu_Ctrl->updateMenu();
}

void showNextStep(Main& rt) {
    ++rt.currentNewHandId;
    FuncNewhand::getNewhand(rt);
}

/// The layer lies above every window, so it steps aside while one that the player has opened is not to be
/// covered. Each change is weighed once the turn's handlers have run, since one window often closes just
/// before the next opens.
void giveWayToInterruptions(Main& rt, MC& layer) {
    layer.setVisible(!rt.isOpen(GuideVeil::StepsAside) && !rt.isOpen(GuideVeil::Restarts));
    rt.onGuideVeilChange = [&rt, layer = Ref(layer),
                            wasRestarting = std::make_shared<bool>(rt.isOpen(GuideVeil::Restarts))] {
        if (!layer) return;
        delayCall(*layer, 0, [&rt, &layer = *layer, wasRestarting] {
            const bool restarting = rt.isOpen(GuideVeil::Restarts);
            if (std::exchange(*wasRestarting, restarting) && !restarting) return rt.updateGameNewhand();
            layer.setVisible(!restarting && !rt.isOpen(GuideVeil::StepsAside));
        });
    };
}

MC& addVeiledLayer(Main& rt, double veilAlpha = 1) {
    MC& layer = rt.updateNewHand();
    layer.addStretched(FuncRes::getResByName("icon.iconbgblack"), kFullScreen).setAlpha(veilAlpha);
    giveWayToInterruptions(rt, layer);
    return layer;
}

MC& addMaidPanel(MC& layer, double top, std::string_view line) {
    MC& panel = layer.addGroup({0, top});
    addPicture(panel, "bg.newhandbg01");
    const std::string speech = "{掌事宫女：\n}\u3000\u3000" + std::string(line);
    addMarkedText(panel, Align::Left, {30, 252, 690, 160}, speech, 24, kWhite, kMaidTitle);
    return panel;
}

/// The hand comes from the right, or from the left where the screen ends too soon.
void pointAt(MC& holder, const Rect& target) {
    const double reach = std::min(target.width / 2 - kHandOverlap, kHandReach);
    const double side = target.centre().x + reach + kHandLength <= kLayout.right() ? 1 : -1;
    addClip(holder, "action.clickhandMC", target.centre() + Point{side * reach, 0}).setScale(side, 1);
}

void showSpeech(Main& rt, std::string_view line) {
    MC& panel = addMaidPanel(addVeiledLayer(rt, kThinVeil), kPanelLow, line);
    constexpr Rect kPrompt{550, 320, 100, 30};
    addText(panel, Align::Center, kPrompt, "点击继续", 20, kGold);
    Func::zoom(addClip(panel, "action.clickhandMC", {kPrompt.right(), kPrompt.y + 10}), 0.6);
    Func::click(panel, [&rt] {
        rt.cleanMC();
        showNextStep(rt);
    });
}

void showControl(Main& rt, const GuideStep& step, std::string_view line) {
    const GuideControl control = step.control(rt);
    if (!control.copy) {
        Log::warning("guide step " + std::to_string(step.id) + " has nothing to point at");
        return rt.removeNewHand();
    }
    MC& layer = addVeiledLayer(rt);
    if (!line.empty()) addMaidPanel(layer, kPanelAboveMenu, line);
    MC& target = layer.addGroup();
    pointAt(target, target.add(control.copy).bounds());
    if (control.mark) layer.add(control.mark);
    Func::click(target, [&rt, press = control.press, advance = step.advance] {
        press();
        if (advance == GuideStep::OnTap) showNextStep(rt);
    });
}

}  // namespace

void FuncNewhand::getNewhand(Main& rt) {
    // The copies of controls must show what the reply has changed.
    rt.pendingUpdates.run();
    rt.currentNewHandId = stepToShow(rt);
    Log::debug("guide step " + std::to_string(rt.currentNewHandId));
    const GuideStep* step = findGuideStep(rt.currentNewHandId);
    if (!step) return rt.removeNewHand();
    prepare(rt, step->first);
    if (!step->control) return showSpeech(rt, getTipSpeakId(step->id));
    showControl(rt, *step, getTipSpeakId(step->id));
}
