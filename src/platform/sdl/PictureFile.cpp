#include "platform/sdl/PictureFile.h"

#include "platform/sdl/Image.h"

PictureData pictureFromFile(std::string name, std::string bytes) {
    const auto image = Image::decode(bytes);
    if (!image) return nullptr;
    const Size size{static_cast<double>(image->width), static_cast<double>(image->height)};
    return std::make_shared<const Picture>(
        Picture{std::move(name), size, image->isOpaque(), [bytes = std::move(bytes)] { return bytes; }});
}
