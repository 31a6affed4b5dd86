#include "toolkit/assets/LoadElement.h"

#include "platform/Runtime.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Package.h"

namespace {

constexpr Milliseconds kStepPeriod = 8;

void reportMiss(const char* lookup, const std::string& symbol) {
    Log::debug(lookup + symbol + " er:no such symbol");
}

}  // namespace

LoadElement::LoadElement(DisplayObject& host, PackageOwner& owner, const std::string& path,
                         std::string packName)
    : owner(owner),
      file(path.substr(0, path.rfind("?v="))),
      packName(std::move(packName)),
      package(Package::open(file)) {
    Log::debug(path);
    timer.start(host, kStepPeriod, [this] { loadMore(); });
}

void LoadElement::loadMore() {
    if (!package) return fail();
    const Package::Progress progress = package->checkNext();
    if (progress.damaged) return fail();
    const double rate = progress.done ? 100 : 100.0 * progress.checkedBytes / progress.totalBytes;
    owner.setChildProgress(Format::fixed(rate, 2), progress.totalBytes, packName);
    if (!progress.done) return;
    timer.stop();
    loaded = true;
    owner.elementLoaded();
}

void LoadElement::fail() {
    timer.stop();
    Log::error("cannot read the package " + file);
    owner.elementFailed(packName);
}

PictureData LoadElement::pictureOrPlaceholder(const std::string& symbol, const char* lookup) const {
    if (PictureData picture = loaded ? package->picture(symbol) : nullptr) return picture;
    reportMiss(lookup, symbol);
    return FuncRes::placeholderPicture();
}

PictureData LoadElement::item(const std::string& symbol) const {
    return pictureOrPlaceholder(symbol, "itemName:");
}

Image LoadElement::images(const std::string& symbol) const {
    return FuncRes::getRes(pictureOrPlaceholder(symbol, "imagesName:"));
}

View LoadElement::movie(const std::string& symbol) const {
    if (TimelineData timeline = loaded ? package->timeline(symbol) : nullptr)
        return FuncRes::getClip(std::move(timeline));
    reportMiss("actionName:", symbol);
    return FuncRes::getClip(Runtime::current().library.timeline("com.icon.nullClip"));
}

SoundData LoadElement::sound(const std::string& symbol) const {
    SoundData found = loaded ? package->sound(symbol) : nullptr;
    if (!found) reportMiss("soundName:", symbol);
    return found;
}
