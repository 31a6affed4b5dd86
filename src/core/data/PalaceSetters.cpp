#include "core/Main.h"
#include "core/data/GuideHook.h"
#include "core/data/Routes.h"

namespace {

void setPalace(Main& rt, const Value& reply, int code) {
    if (!store(rt.oPalace, reply["palace"])) return;
    rt.main_Scene_Ctrl.update();
    if (code > 0) rt.clean(rt.main_Scene_Ctrl);
    advanceGuide(rt, {4001, 4002, 4011, 4012, 4021, 4022});
}

constexpr Route kRoutes[] = {
    {"palace", "k1 k2 k3 k5 k6", setPalace},
};

}  // namespace

Routes palaceRoutes() {
    return kRoutes;
}
