#include "toolkit/assets/PackageArt.h"

#include "toolkit/Func.h"
#include "toolkit/RootBase.h"

namespace FuncGame {
namespace {

/// A package whose handle does not exist yet answers as one that has not loaded.
const PackageSymbols& symbolsOf(const std::unique_ptr<LoadElement>& package) {
    static const PackageSymbols unloaded;
    return package ? *package : unloaded;
}

Image pictureOf(const std::unique_ptr<LoadElement>& package, std::string_view name) {
    return FuncRes::getRes(symbolsOf(package).item(FuncRes::symbolOf(name)));
}

std::string cardName(const char* family, CardPicture type, const Value& id) {
    return family + id.text() + (type == CardPicture::Big ? "" : "s");
}

Image zoomed(Image image, double rate) {
    Func::zoom(*image, rate);
    return image;
}

View played(View clip, Play mode) {
    if (mode == Play::Once) Func::stop(*clip);
    return clip;
}

std::string tileName(const std::string& background, int tile) {
    return "bg." + background + "_0" + std::to_string(tile);
}

}  // namespace

Image getCharCardById(const RootBase& rt, CardPicture type, const Value& id) {
    return pictureOf(rt.packCardChar, cardName("char.char", type, id));
}

Image getEquipCardById(const RootBase& rt, CardPicture type, const Value& id) {
    return pictureOf(rt.packCardEquip, cardName("equip.equip", type, id));
}

Image getSkillCardById(const RootBase& rt, CardPicture type, const Value& id) {
    return pictureOf(rt.packCardSkill, cardName("skill.skill", type, id));
}

Image getItemById(const RootBase& rt, const Value& id) {
    return pictureOf(rt.packCardItem, "item.items" + id.text());
}

Image getResourceById(const RootBase& rt, std::string_view name) {
    return symbolsOf(rt.packCardResource).images(FuncRes::symbolOf(name));
}

Image getOtherCardById(const RootBase& rt, std::string_view name) {
    return pictureOf(rt.packCardOther, name);
}

View getFightCardById(const RootBase& rt, std::string_view name) {
    return symbolsOf(rt.packCardFight).movie(FuncRes::symbolOf(name));
}

SoundData getSoundCardById(const RootBase& rt, std::string_view name) {
    return symbolsOf(rt.packCardSound).sound(FuncRes::symbolOf(name));
}

Image getLvBgById(const RootBase& rt, const Value& grade) {
    const int number = std::max(grade.toInt(), 0);
    return getResourceById(rt, (number < 10 ? "bg.lvbg0" : "bg.lvbg") + std::to_string(number));
}

Image getLvBgSmallById(const RootBase& rt, const Value& grade) {
    return zoomed(getLvBgById(rt, grade), 0.9);
}

Image getLvBgFightById(const RootBase& rt, const Value& grade) {
    return zoomed(getLvBgById(rt, grade), 0.6);
}

View tiledBackground(const std::function<Image(int)>& tile) {
    View background = makeView();
    int number = 0;
    for (const double y : {0, 374}) {
        for (const double x : {0, 420, 850}) {
            background->add(tile(++number), kFullScreen.origin() + Point{x, y});
        }
    }
    return background;
}

View getBackGroupById(const std::string& name) {
    return tiledBackground([&](int tile) { return FuncRes::getResByName(tileName(name, tile)); });
}

View getBackGroupById3(const RootBase& rt, const std::string& name) {
    return tiledBackground([&](int tile) { return getOtherCardById(rt, tileName(name, tile)); });
}

View playActionById(std::string_view name, Play mode) {
    return played(FuncRes::getResMCById(name), mode);
}

View playFightActionById(const RootBase& rt, const Value& fighterId, const std::string& action, Play mode) {
    return played(getFightCardById(rt, "fight." + fighterId.text() + "_" + action), mode);
}

}  // namespace FuncGame
