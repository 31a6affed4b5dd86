#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/display/Fonts.h"
#include "platform/sdl/FontFace.h"

/// The label font, and the system's fonts for what it lacks. A cluster that no face has is measured and drawn
/// as a replacement mark.
class SdlFonts : public Fonts {
public:
    /// Throws std::runtime_error when the bytes are no font.
    explicit SdlFonts(std::string fontFileBytes);
    ~SdlFonts() override;

    double advance(std::u32string_view cluster) override;
    /// Valid until the next call.
    const GlyphShape& shape(std::u32string_view cluster, int pixelSize);

    /// Shapes are kept for what two screens of each output that draws with these fonts show. A renderer
    /// tells of its output's size when it learns it, and that it has none when it goes.
    void outputResized(Size before, Size after);
    /// What the shapes kept take.
    std::size_t shapeBytes() const;

    /// How far, in pixels, an outline reaches at most.
    static constexpr int kMaxOutline = FontFace::kMaxOutline;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};
