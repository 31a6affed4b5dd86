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

/// The banner holds one line of large type, or two of small.
Label bannerText(const std::string& text) {
    const Label large = FuncText::getTextFieldC(kTextBox, text, kWhite, 36);
    return large->textHeight() < -kHidden.y ? large : FuncText::getTextFieldC(kTextBox, text, kWhite, 24);
}

}  // namespace

void FuncConfirm::stateTweenMc(RootBase& rt, const std::string& text) {
    // The old banner's tweens end with it.
    Func::rm(rt.loadTip.get());
    MC& toast = Runtime::current().stage().add(makeView());
    rt.loadTip = toast;

    MC& banner = toast.add(FuncRes::getResMCById("load.tipMC"), kHidden);
    banner.add(bannerText(text));
    FuncTween::twfinish(FuncTween::twy(banner, kHidden.y, 0, kSlideFrames), [&toast, &banner] {
        FuncTween::twfinish(FuncTween::twy(banner, 0, kHidden.y, kSlideFrames),
                            [&toast] { Func::rm(&toast); });
    });
}
