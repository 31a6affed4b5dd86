#include "platform/sdl/Image.h"

#include <algorithm>
#include <iterator>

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

namespace jpeg {

constexpr unsigned char kFirstFrame = 0xC0, kLastFrame = 0xCF, kFirstRestart = 0xD0, kLastRestart = 0xD7;
constexpr unsigned char kHuffmanTables = 0xC4, kExtension = 0xC8, kArithmeticTables = 0xCC;
constexpr unsigned char kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA, kTemporary = 0x01;
constexpr unsigned char kFill = 0xFF, kStuffedZero = 0x00;

/// Three codes in the frame headers' range mark other segments, which hold no size.
bool isFrameHeader(unsigned char code) {
    return code >= kFirstFrame && code <= kLastFrame && code != kHuffmanTables && code != kExtension &&
           code != kArithmeticTables;
}

bool isRestart(unsigned char code) {
    return code >= kFirstRestart && code <= kLastRestart;
}

/// Where the marker after a scan's coded data begins.
std::size_t endOfScan(std::string_view file, std::size_t at) {
    for (; (at = file.find(char(kFill), at)) != file.npos; ++at) {
        const std::size_t code = file.find_first_not_of(char(kFill), at);
        if (code == file.npos) break;
        if (file[code] != char(kStuffedZero) && !isRestart(file[code])) return code - 1;
        at = code;
    }
    return file.size();
}

}  // namespace jpeg

/// Walks every segment to the end, so that each frame header is checked, whatever stands before it.
bool isSensibleJpeg(std::string_view file) {
    using namespace jpeg;
    if (!file.starts_with(kJpegStart)) return false;
    bool hasFrame = false;
    for (std::size_t at = kJpegStart.size(); at < file.size();) {
        if (file[at] != char(kFill)) return false;
        const auto code = static_cast<unsigned char>(bigEndian(file, at + 1, 1));
        if (code == kFill) {
            ++at;
        } else if (code == kEndOfImage) {
            break;
        } else if (code == kTemporary || isRestart(code)) {
            at += 2;
        } else if (code < kFirstFrame || code == kStartOfImage) {
            return false;
        } else {
            const std::uint32_t length = bigEndian(file, at + 2, 2);
            if (length < 2) return false;
            if (isFrameHeader(code)) {
                if (!isSensible(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2))) return false;
                hasFrame = true;
            }
            at += 2 + length;
            if (code == kStartOfScan) at = endOfScan(file, at);
        }
    }
    return hasFrame;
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

Rect Image::visiblePart() const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* line = row(y);
        const Pixel* first = std::find_if(line, line + width, isVisible);
        if (first == line + width) continue;
        const Pixel* last =
            std::find_if(std::reverse_iterator(line + width), std::reverse_iterator(first), isVisible).base();
        left = std::min<int>(left, first - line);
        right = std::max<int>(right, last - line);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom > 0 ? Rect{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)} : Rect{};
}

Image Image::cut(const Rect& part) const {
    Image piece(static_cast<int>(part.width), static_cast<int>(part.height));
    for (int y = 0; y < piece.height; ++y) {
        std::copy_n(row(static_cast<int>(part.y) + y) + static_cast<int>(part.x), piece.width, piece.row(y));
    }
    return piece;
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
