#pragma once

#include <string>
#include <vector>

#include "packer/Json.h"

namespace packer {

struct Reference {
    std::string kind;
    std::string symbol;
};

struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
};

/// Checks a clip as written in the sources and spells out its short forms.
Json normalisedClip(Json clip);

/// The pictures and clips that the layers of a clip or group name.
std::vector<Reference> referencesOf(const Json& clip);

Pose poseAt(const Json& layer, int frame);

}  // namespace packer
