#pragma once

#include "platform/io/Base64.h"

/// 2 × 1: red, blue.
inline const std::string kRedBluePng = *Base64::decode(
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR42mP4z8AAQv8BD/kD/Zh51wAAAAAASUVORK5CYII=");
/// 2 × 1: white, transparent black.
inline const std::string kWhiteClearPng = *Base64::decode(
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR42mP4DwQMQAAAGe8D/XGg2n4AAAAASUVORK5CYII=");
/// 3 × 2, grey.
inline const std::string kGreyJpeg = *Base64::decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAP//////////////////////////////////////////////////////////////////"
    "////////////////////wAALCAACAAMBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAAP/EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAI"
    "AQEAAD8AP//Z");
/// 5 × 3, grey from dark to light, progressive.
inline const std::string kShadesProgressiveJpeg = *Base64::decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAxNDQ0"
    "Hyc5PTgyPC4zNDL/wgALCAADAAUBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAABP/aAAgBAQAAAAFf/8QAFRABAQAAAAAAAAAAAAAAAAAA"
    "BTT/2gAIAQEAAQUCNm//xAAUEAEAAAAAAAAAAAAAAAAAAAAA/9oACAEBAAY/An//xAAVEAEBAAAAAAAAAAAAAAAAAAAAMf/aAAgBAQAB"
    "PyGD/9oACAEBAAAAEH//xAAVEAEBAAAAAAAAAAAAAAAAAAAAsf/aAAgBAQABPxCR/9k=");
