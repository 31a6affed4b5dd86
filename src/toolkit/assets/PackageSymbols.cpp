#include "toolkit/assets/PackageSymbols.h"

#include "platform/Runtime.h"
#include "platform/io/Log.h"
#include "platform/io/Package.h"

namespace {

void reportMiss(const char* lookup, const std::string& symbol) {
    Log::debug(lookup + symbol + " er:no such symbol");
}

}  // namespace

PictureData PackageSymbols::pictureOrPlaceholder(const std::string& symbol, const char* lookup) const {
    if (PictureData picture = loadedPackage ? loadedPackage->picture(symbol) : nullptr) return picture;
    reportMiss(lookup, symbol);
    return FuncRes::placeholderPicture();
}

PictureData PackageSymbols::item(const std::string& symbol) const {
    return pictureOrPlaceholder(symbol, "itemName:");
}

Image PackageSymbols::images(const std::string& symbol) const {
    return FuncRes::getRes(pictureOrPlaceholder(symbol, "imagesName:"));
}

View PackageSymbols::movie(const std::string& symbol) const {
    if (TimelineData timeline = loadedPackage ? loadedPackage->timeline(symbol) : nullptr)
        return FuncRes::getClip(std::move(timeline));
    reportMiss("actionName:", symbol);
    return FuncRes::getClip(Runtime::current().library.timeline("com.icon.nullClip"));
}

SoundData PackageSymbols::sound(const std::string& symbol) const {
    SoundData found = loadedPackage ? loadedPackage->sound(symbol) : nullptr;
    if (!found) reportMiss("soundName:", symbol);
    return found;
}
