#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/Assets.h"

/// An asset package: symbols by their whole name ("com.bg.winbg"). Every lookup gives nothing for a symbol
/// that is missing, damaged or of another kind, and the same data again for the same name.
class Package {
public:
    static constexpr std::string_view kExtension = ".pack";

    /// Reads only the index. Nothing when the file is no readable package.
    static std::shared_ptr<Package> open(const std::string& path);
    ~Package();

    PictureData picture(std::string_view symbol);
    TimelineData timeline(std::string_view symbol);
    std::optional<ButtonFaces> button(std::string_view symbol);
    SoundData sound(std::string_view symbol);
    /// The label font's file; empty when this package has none.
    std::string font();

    struct Progress {
        std::int64_t checkedBytes = 0, totalBytes = 0;
        bool done = false;
        bool damaged = false;
    };
    /// Checks the next megabyte or so against its checksums, so that loading can go on between frames.
    Progress checkNext();

private:
    struct Contents;
    explicit Package(std::unique_ptr<Contents> contents);

    std::unique_ptr<Contents> contents;
};
