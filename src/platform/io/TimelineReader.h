#pragma once

#include "platform/io/Assets.h"

class Package;
class Value;

/// Reads a clip's JSON, taking its pictures and nested clips from `package`. Nothing when one of them is
/// missing, or when the clip, nested ones included, is absurdly large or deep.
TimelineData readTimeline(std::string name, const Value& json, Package& package);

/// How deep groups and clips may lie in one another.
inline constexpr int kMaxClipDepth = 16;
