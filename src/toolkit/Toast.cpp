#include "toolkit/Toast.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "toolkit/Func.h"
#include "toolkit/FuncTween.h"
#include "toolkit/RootBase.h"
#include "toolkit/assets/FuncRes.h"
#include "toolkit/text/FuncText.h"

namespace {

constexpr Point kHidden{142, -76};
constexpr int kSlideFrames = 24;
constexpr Rect kTextBox{0, 5, 636, 100};

/// Two lines of large type fill the banner; the text box cuts what would take more.
constexpr int kTextSize = 36;

}  // namespace

void FuncConfirm::stateTweenMc(RootBase& rt, const std::string& text) {
    // The old banner's tweens end with it.
    Func::rm(rt.loadTip.get());
    MC& toast = Runtime::current().stage().add(makeView());
    rt.loadTip = toast;

    MC& banner = toast.add(FuncRes::getResMCById("load.tipMC"));
    // Whole above the top edge at either end of its slide, however tall the banner is.
    const double hidden = std::min(kHidden.y, -banner.height());
    banner.setPosition({kHidden.x, hidden});
    banner.add(FuncText::getTextFieldC(kTextBox, text, kWhite, kTextSize));
    FuncTween::twfinish(FuncTween::twy(banner, hidden, 0, kSlideFrames), [&toast, &banner, hidden] {
        FuncTween::twfinish(FuncTween::twy(banner, 0, hidden, kSlideFrames), [&toast] { Func::rm(&toast); });
    });
}
