#pragma once

#include <string>

#include "platform/io/Assets.h"

/// Picture data for the bytes of a PNG or JPEG file from outside. Nothing for any other bytes, for a file
/// that does not decode, and for one whose pixels would be absurdly many (which is seen before decoding).
PictureData pictureFromFile(std::string name, std::string bytes);
