/*
 * Turns clips as written into one regular form, lists what they refer to, and computes a layer's
 * pose at a frame. Normalising comes first: it gives each key a frame, puts known eases in place
 * and rejects keys out of order, and poseAt relies on this without checking again. Groups are
 * handled by recursion, since a layer may hold layers of its own.
 */
#include "packer/clip/Timeline.h"

#include <cmath>
#include <map>

#include "packer/Error.h"

namespace packer {
namespace {

// Pairs each JSON key with its Pose member, so that rounding, carrying over and interpolating
// treat the same set of properties.
constexpr std::pair<const char*, double Pose::*> kProperties[] = {
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"scaleX", &Pose::scaleX},
    {"scaleY", &Pose::scaleY},
    {"rotation", &Pose::rotation},
    {"alpha", &Pose::alpha},
};

const std::map<std::string, double (*)(double)> kEases = {
    {"linear", [](double t) { return t; }},        {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }}, {"inout", [](double t) { return t * t * (3 - 2 * t); }},
    {"hold", [](double) { return 0.0; }},
};

void normaliseKey(Json& key) {
    allowKeys(key, {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "ease"});
    if (key.contains("scale")) {
        const Json scale = key["scale"];
        key.erase("scale");
        // emplace does not replace an existing member, so a specific axis wins: scale 2 with
        // scaleX 3 gives scaleX 3 and scaleY 2.
        key.emplace("scaleX", Json(scale));
        key.emplace("scaleY", Json(scale));
    }
    key["frame"] = toInt(key.value("frame", Json(0)));
    for (const auto& [name, member] : kProperties) {
        if (key.contains(name)) key[name] = fromNumber(std::round(toNumber(key[name]) * 1000) / 1000);
    }
    if (!kEases.contains(key.value("ease", "linear"))) throw Error("unknown ease " + key["ease"].dump());
}

void normaliseLayer(Json& layer) {
    allowKeys(layer, {"picture", "clip", "layers", "slot", "masked", "pivot", "keys", "at"});
    if (layer.count("picture") + layer.count("clip") + layer.count("layers") + layer.count("slot") != 1) {
        throw Error("a layer needs just one of picture, clip, layers and slot: " + layer.dump());
    }
    if (layer.contains("pivot")) requireNumbers(layer["pivot"], 2, "pivot");
    if (layer.contains("at")) {
        // Copied, because the member is erased before its numbers are used. The result is a single
        // key, which the loop below then gives frame 0.
        const Json at = layer["at"];
        requireNumbers(at, 2, "at");
        if (layer.contains("keys")) throw Error("a layer has both \"at\" and \"keys\"");
        layer.erase("at");
        layer["keys"] = Json::array({{{"x", at[0]}, {"y", at[1]}}});
    }
    if (layer.contains("keys")) {
        int previous = 0;
        for (Json& key : layer["keys"]) {
            normaliseKey(key);
            // Starting from 0 also refuses negative frames. Two keys may share a frame, which
            // makes a jump there: the later one wins once that frame is reached.
            if (key["frame"] < previous) throw Error("keys are out of order at " + key.dump());
            previous = key["frame"];
        }
    }
    if (!layer.contains("layers")) return;
    for (Json& inner : layer["layers"]) {
        normaliseLayer(inner);
    }
}

// A property that the key leaves out keeps the value it had at the key before, or Pose's default
// if no key has set it.
Pose advanced(Pose pose, const Json& key) {
    for (const auto& [name, member] : kProperties) {
        pose.*member = key.value(name, pose.*member);
    }
    return pose;
}

}  // namespace

Json normalisedClip(Json clip) {
    allowKeys(clip, {"frames", "mask", "layers"});
    clip["frames"] = toInt(clip.value("frames", Json(1)));
    if (clip["frames"] < 1) throw Error("a clip needs at least one frame");
    if (clip.contains("mask")) requireNumbers(clip["mask"], 4, "mask");
    // Adds an empty list just when there is none, so later code can walk the layers without a
    // check.
    clip.emplace("layers", Json::array());
    for (Json& layer : clip["layers"]) {
        normaliseLayer(layer);
    }
    return clip;
}

std::vector<Reference> referencesOf(const Json& clip) {
    std::vector<Reference> references;
    for (const Json& layer : clip["layers"]) {
        for (const char* kind : {"picture", "clip"}) {
            if (layer.contains(kind)) references.push_back({kind, toText(layer[kind])});
        }
        if (!layer.contains("layers")) continue;
        const std::vector<Reference> inner = referencesOf(layer);
        references.insert(references.end(), inner.begin(), inner.end());
    }
    return references;
}

// Walks the keys until one lies after `frame`, then blends from the pose before it. With x 0 at
// frame 0 and 100 at frame 10, frame 4 gives 40 with "linear" and 16 with "in". Past the last key
// the final pose stays.
Pose poseAt(const Json& layer, int frame) {
    Pose pose;
    if (!layer.contains("keys")) return pose;
    const Json* previous = nullptr;
    for (const Json& key : layer["keys"]) {
        const Pose next = advanced(pose, key);
        if (key["frame"] > frame) {
            // Before the first key its pose already applies, without blending from the defaults.
            if (!previous) return next;
            const double start = (*previous)["frame"];
            // The ease of the earlier key governs the stretch up to the next. That key's frame is
            // at most `frame` and the next one's is greater, so the division below cannot be by
            // zero.
            const auto ease = kEases.at(previous->value("ease", "linear"));
            const double share = ease((frame - start) / (toNumber(key["frame"]) - start));
            for (const auto& [name, member] : kProperties) {
                pose.*member = std::lerp(pose.*member, next.*member, share);
            }
            return pose;
        }
        pose = next;
        previous = &key;
    }
    return pose;
}

}  // namespace packer
