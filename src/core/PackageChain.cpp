/*
 * Fetches the asset packages listed in kChain strictly one at a time and reports their progress on
 * a shared bar. start() raises the bar and calls elementLoaded(), which skips what is already
 * loaded, creates the loader for the next package and returns. That method is also the
 * PackageOwner callback, so each finished package brings on the next. When none is left, the bar
 * goes and the zone-join screen opens. isRunning gates the whole walk.
 */
#include "core/PackageChain.h"

#include "core/Main.h"
#include "core/records/Version.h"
#include "platform/Runtime.h"
#include "platform/io/Package.h"
#include "toolkit/Colours.h"
#include "toolkit/Func.h"
#include "toolkit/Toast.h"
#include "toolkit/views/LoadBar.h"

namespace {

struct Link {
    const char* name;
    // A pointer to member, so that rt.*link.field reaches the slot on the root that owns this
    // package's loader.
    std::unique_ptr<LoadElement> RootBase::*field;
    const char* caption;
    LoadBar::Share share;
    /// The web gate's launch parameter that keeps browsers from caching the package.
    const char* cacheBuster;
};

// The order here is the load order. Each share starts at the sum of the widths above it:
// CardFight's {40, 20} is followed by CardSound's {60, 10}, and the last row ends at 100. A new
// row therefore shifts the rows after it.
constexpr Link kChain[] = {
    {"CardChar", &RootBase::packCardChar, "正在加载人物卡牌", {0, 10}, "vcc"},
    {"CardEquip", &RootBase::packCardEquip, "正在加载装备卡牌", {10, 10}, "vce"},
    {"CardSkill", &RootBase::packCardSkill, "正在加载技能卡牌", {20, 10}, "vcs"},
    {"CardItem", &RootBase::packCardItem, "正在加载道具图标", {30, 10}, "vci"},
    {"CardFight", &RootBase::packCardFight, "正在加载人物动画", {40, 20}, "vcf"},
    {"CardSound", &RootBase::packCardSound, "正在加载声音资源", {60, 10}, "vcu"},
    {"CardResource", &RootBase::packCardResource, "正在加载素材资源", {70, 10}, "vcr"},
    {"CardOther", &RootBase::packCardOther, "正在加载背景资源", {80, 20}, "vco"},
};

std::string locationOf(const Link& link, const Main& rt) {
    const std::string base =
        rt.isMobile() ? Runtime::current().installFolder : Version{rt.oVer}.packageBase();
    return base + link.name + std::string(Package::kExtension) +
           (rt.pt ? "?v=" + rt.pt[link.cacheBuster].text() : "");
}

}  // namespace

void PackageChain::start() {
    // Takes away the bar of an earlier run, so that a second start does not show two.
    Func::rm(loadbar_Ctrl.get());
    loadbar_Ctrl = rt.add(std::make_shared<LoadBar>(kWhite));
    // Must come before elementLoaded(), which returns at once while this is false.
    isRunning = true;
    elementLoaded();
}

void PackageChain::stop() {
    isRunning = false;
    Func::rm(loadbar_Ctrl.get());
}

void PackageChain::elementLoaded() {
    // A package that finishes after stop() ends here and starts no successor.
    if (!isRunning) return;
    for (const Link& link : kChain) {
        auto& package = rt.*link.field;
        if (package && package->isLoaded()) continue;
        const auto source = rt.isMobile() ? LoadElement::Source::File : LoadElement::Source::Server;
        package = std::make_unique<LoadElement>(rt, *this, locationOf(link, rt), link.name, source);
        return;
    }
    stop();
    rt.updateServerJoin();
}

void PackageChain::elementFailed(const std::string& packName) {
    if (isRunning) FuncConfirm::stateTweenMc(rt, "资源包 " + packName + " 无法读取！");
}

void PackageChain::setChildProgress(const std::string& rate, std::int64_t totalBytes,
                                    const std::string& packName) {
    if (!loadbar_Ctrl) return;
    // The result is used unchecked, so packName must be a name from kChain, as the one given to
    // each loader is.
    const Link* link = std::ranges::find(kChain, packName, &Link::name);
    const Value percent(rate);
    // CardSkill stands at index 2, which gives "3/8".
    const std::string position = std::to_string(link - kChain + 1) + "/" + std::to_string(std::size(kChain));
    loadbar_Ctrl->show(link->caption + ("(" + position + ")　大小：") + LoadBar::megabytes(totalBytes) +
                           "M　进度：" + std::to_string(percent.toInt()) + "%",
                       link->share, percent.toNumber());
}
