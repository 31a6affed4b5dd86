#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

/// An encoded picture. The renderer decodes it on first use and shares the pixels among all its bitmaps.
struct Picture {
    std::string name;
    Size size;
    /// No pixel lets anything through, so nothing beneath it needs drawing.
    bool opaque = false;
    /// The file's bytes; empty when they cannot be read.
    std::function<std::string()> read;
};
using PictureData = std::shared_ptr<const Picture>;

struct Sound {
    std::string name;
    /// The file's bytes; empty when they cannot be read.
    std::function<std::string()> read;
};
using SoundData = std::shared_ptr<const Sound>;

struct ButtonFaces {
    PictureData up, over, down;
};

/// What a clip shows on each of its frames.
struct Timeline {
    enum class Ease { Linear, In, Out, InOut, Hold };

    struct Key {
        int frame = 0;
        Point position;
        double scaleX = 1, scaleY = 1;
        /// Degrees, clockwise.
        double rotation = 0;
        double alpha = 1;
        /// Shapes the way to the next key.
        Ease ease = Ease::Linear;
    };

    /// A picture, a nested clip, a group of layers or an empty named slot.
    struct Layer {
        PictureData picture;
        std::shared_ptr<const Timeline> clip;
        std::vector<Layer> layers;
        std::string slot;
        bool masked = false;
        Point pivot;
        /// At least one, in frame order, every value filled in.
        std::vector<Key> keys;
    };

    std::string name;
    int frames = 1;
    /// Clips the masked layers and whatever the code adds.
    std::optional<Rect> mask;
    std::vector<Layer> layers;
};
using TimelineData = std::shared_ptr<const Timeline>;
