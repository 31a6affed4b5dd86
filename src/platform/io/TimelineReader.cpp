#include "platform/io/TimelineReader.h"

#include <algorithm>

#include "platform/io/Package.h"
#include "platform/io/Value.h"

namespace {

using Layers = std::vector<Timeline::Layer>;

constexpr int kMaxFrames = 10'000;
constexpr int kMaxLayers = 2'000;
constexpr double kMaxMagnitude = 100'000;

constexpr std::pair<std::string_view, Timeline::Ease> kEases[] = {
    {"linear", Timeline::Ease::Linear}, {"in", Timeline::Ease::In},     {"out", Timeline::Ease::Out},
    {"inout", Timeline::Ease::InOut},   {"hold", Timeline::Ease::Hold},
};

double numberOr(const Value& json, double fallback = 0) {
    return json.isNumeric() ? std::clamp(json.toNumber(), -kMaxMagnitude, kMaxMagnitude) : fallback;
}

/// `key` comes in as the previous key, whose values hold where this one gives none.
Timeline::Key readKey(const Value& json, Timeline::Key key) {
    key.frame = std::clamp(static_cast<int>(numberOr(json["frame"], key.frame)), 0, kMaxFrames);
    key.position = {numberOr(json["x"], key.position.x), numberOr(json["y"], key.position.y)};
    key.scaleX = numberOr(json["scaleX"], key.scaleX);
    key.scaleY = numberOr(json["scaleY"], key.scaleY);
    key.rotation = numberOr(json["rotation"], key.rotation);
    key.alpha = std::clamp(numberOr(json["alpha"], key.alpha), 0.0, 1.0);
    const std::string easeName = json["ease"].text();
    for (const auto& [name, ease] : kEases) {
        if (name == easeName) key.ease = ease;
    }
    return key;
}

std::vector<Timeline::Key> readKeys(const Value& json) {
    std::vector<Timeline::Key> keys;
    for (const Value& key : json) {
        keys.push_back(readKey(key, keys.empty() ? Timeline::Key() : keys.back()));
    }
    if (keys.empty()) keys.emplace_back();
    std::ranges::stable_sort(keys, {}, &Timeline::Key::frame);
    return keys;
}

/// False when something that the layers name is missing.
bool readLayers(const Value& json, Package& package, Layers& layers) {
    if (json.size() > kMaxLayers) return false;
    for (const Value& source : json) {
        Timeline::Layer& layer = layers.emplace_back();
        layer.slot = source["slot"].text();
        layer.masked = source["masked"].isSet();
        layer.pivot = {numberOr(source["pivot"][0]), numberOr(source["pivot"][1])};
        layer.keys = readKeys(source["keys"]);
        if (const Value picture = source["picture"]) {
            layer.picture = package.picture(picture.text());
            if (!layer.picture) return false;
        } else if (const Value clip = source["clip"]) {
            layer.clip = package.timeline(clip.text());
            if (!layer.clip) return false;
        } else if (!readLayers(source["layers"], package, layer.layers)) {
            return false;
        }
    }
    return true;
}

/// Counts a nested clip as often as it is used, since each use becomes display objects of its own.
bool isWithinLimits(const Layers& layers, int depth, int& count) {
    return std::ranges::all_of(layers, [&](const Timeline::Layer& layer) {
        return ++count <= kMaxLayers && depth < kMaxClipDepth &&
               isWithinLimits(layer.clip ? layer.clip->layers : layer.layers, depth + 1, count);
    });
}

}  // namespace

TimelineData readTimeline(std::string name, const Value& json, Package& package) {
    Timeline timeline{.name = std::move(name), .frames = std::clamp(json["frames"].toInt(), 1, kMaxFrames)};
    if (const Value mask = json["mask"]) {
        timeline.mask = Rect{numberOr(mask[0]), numberOr(mask[1]), numberOr(mask[2]), numberOr(mask[3])};
    }
    int count = 0;
    if (!json.isObject() || !readLayers(json["layers"], package, timeline.layers) ||
        !isWithinLimits(timeline.layers, 0, count)) {
        return nullptr;
    }
    return std::make_shared<const Timeline>(std::move(timeline));
}
