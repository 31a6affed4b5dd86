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

}  // namespace

void FuncConfirm::stateTweenMc(RootBase& rt, const std::string& text) {
    // The old banner's tweens end with it.
    Func::rm(rt.loadTip.get());
    MC& toast = Runtime::current().stage().add(makeView());
    rt.loadTip = toast;

    MC& banner = toast.add(FuncRes::getResMCById("load.tipMC"), kHidden);
    banner.add(FuncText::getTextFieldC({0, 5, 636, 100}, text, kWhite, 36));
    FuncTween::twfinish(FuncTween::twy(banner, kHidden.y, 0, kSlideFrames), [&toast, &banner] {
        FuncTween::twfinish(FuncTween::twy(banner, 0, kHidden.y, kSlideFrames),
                            [&toast] { Func::rm(&toast); });
    });
}
