#include "platform/sdl/Image.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/sdl/SdlHandles.h"

namespace {

constexpr std::uint32_t kMaxSide = 8192, kMaxPixels = 8 << 20;

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xFF\xD8";

/// 0 beyond the end of the file.
std::uint32_t bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) return 0;
    std::uint32_t number = 0;
    for (const unsigned char byte : file.substr(offset, length)) {
        number = number << 8 | byte;
    }
    return number;
}

bool isSensible(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

/// SDL_image does not notice the end of a PNG file, and would go on reading stale bytes.
bool reachesEndChunk(std::string_view png) {
    constexpr std::size_t kSignatureBytes = 8, kChunkFrameBytes = 12;
    for (std::size_t at = kSignatureBytes; at + kChunkFrameBytes <= png.size();
         at += kChunkFrameBytes + bigEndian(png, at, 4)) {
        if (png.substr(at + 4, 4) == "IEND") return true;
    }
    return false;
}

bool isSensiblePng(std::string_view file) {
    return file.starts_with(kPngStart) && reachesEndChunk(file) &&
           isSensible(bigEndian(file, kPngStart.size(), 4), bigEndian(file, kPngStart.size() + 4, 4));
}

/// Walks the segments up to the frame header, which holds the size.
bool isSensibleJpeg(std::string_view file) {
    constexpr std::uint32_t kFirstFrameHeader = 0xFFC0, kLastFrameHeader = 0xFFCF, kHuffmanTables = 0xFFC4;
    constexpr std::uint32_t kFirstTables = 0xFFDB, kFiller = 0xFFFF;
    if (!file.starts_with(kJpegStart)) return false;
    for (std::size_t at = kJpegStart.size();;) {
        const std::uint32_t marker = bigEndian(file, at, 2);
        if (marker == kFiller) {
            ++at;
        } else if (marker == kHuffmanTables || marker >= kFirstTables) {
            at += 2 + bigEndian(file, at + 2, 2);
        } else {
            return marker >= kFirstFrameHeader && marker <= kLastFrameHeader &&
                   isSensible(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
        }
    }
}

SurfaceHandle load(std::string_view file) {
    const Handle<SDL_RWops, SDL_RWclose> stream(streamOver(file));
    if (isSensiblePng(file)) return SurfaceHandle(IMG_LoadPNG_RW(stream.get()));
    return SurfaceHandle(isSensibleJpeg(file) ? IMG_LoadJPG_RW(stream.get()) : nullptr);
}

bool isVisible(Pixel pixel) {
    return (pixel & kAlphaBits) != 0;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view file) {
    const SurfaceHandle loaded = load(file);
    if (!loaded) return std::nullopt;
    Image image(loaded->w, loaded->h);
    const SurfaceHandle target(SDL_CreateRGBSurfaceWithFormatFrom(
        image.row(0), image.width, image.height, 32, image.width * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    return image;
}

bool Image::isBlank() const {
    return std::ranges::none_of(pixels, isVisible);
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >= kAlphaBits; });
}

void Image::bleedColours() {
    for (int y = 0; y < height; ++y) {
        Pixel* line = row(y);
        for (int x = 0; x < width; ++x) {
            if (isVisible(line[x])) continue;
            const Pixel left = line[std::max(x - 1, 0)], right = line[std::min(x + 1, width - 1)];
            line[x] = (isVisible(left) ? left : isVisible(right) ? right : 0) & kColourBits;
        }
    }
    for (int y = 0; y < height; ++y) {
        Pixel* line = row(y);
        const Pixel *above = row(std::max(y - 1, 0)), *below = row(std::min(y + 1, height - 1));
        for (int x = 0; x < width; ++x) {
            if (line[x] == 0) line[x] = (below[x] != 0 ? below[x] : above[x]) & kColourBits;
        }
    }
}
