#include "toolkit/assets/FuncRes.h"

#include "platform/Runtime.h"
#include "platform/io/Log.h"
#include "platform/io/Package.h"
#include "toolkit/Func.h"

namespace {

Package& library() {
    return Runtime::current().library;
}

void reportMiss(std::string_view lookup, std::string_view name) {
    Log::debug(std::string(lookup).append(name).append(" ex:no such symbol"));
}

}  // namespace

Image FuncRes::getResByName(std::string_view name) {
    if (PictureData picture = library().picture(symbolOf(name))) return getRes(std::move(picture));
    reportMiss("name1:", name);
    return getRes(placeholderPicture());
}

View FuncRes::getResMCById(std::string_view name) {
    if (TimelineData timeline = library().timeline(symbolOf(name))) return getClip(std::move(timeline));
    reportMiss("action:", name);
    return getClip(library().timeline("com.icon.iconnullMC"));
}

std::shared_ptr<BTN> FuncRes::getResBtnById(std::string_view name) {
    std::string symbol = symbolOf(name);
    auto faces = library().button(symbol);
    if (!faces) {
        reportMiss("btn:", name);
        symbol = "com.icon.iconnullBTN";
        faces = library().button(symbol);
    }
    return std::make_shared<BTN>(std::move(symbol), faces.value_or(ButtonFaces{}));
}

SoundData FuncRes::getResSoundById(std::string_view name) {
    SoundData sound = library().sound(symbolOf(name));
    if (!sound) reportMiss("sound:", name);
    return sound;
}

Image FuncRes::getRes(PictureData picture) {
    return std::make_shared<Bitmap>(std::move(picture));
}

View FuncRes::getClip(TimelineData timeline) {
    View clip = makeView();
    if (timeline) clip->load(std::move(timeline));
    return clip;
}

Image FuncRes::getBlank(const Rect& area) {
    Image blank = getRes(placeholderPicture());
    Func::size(*blank, area.width, area.height);
    blank->setPosition(area.origin());
    return blank;
}

std::string FuncRes::symbolOf(std::string_view name) {
    return std::string("com.").append(name);
}

PictureData FuncRes::placeholderPicture() {
    return library().picture("com.icon.iconnull");
}
