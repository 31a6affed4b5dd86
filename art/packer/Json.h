#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace packer {

/// Ordered, because a manifest's values may build on earlier ones.
using Json = nlohmann::ordered_json;

/// Parses JSON that may hold comments and trailing commas, which loops in templates leave behind.
Json parseJson(std::string_view text);

/// Whole numbers are kept as integers, so that they print without a fraction.
Json fromNumber(double number);
double toNumber(const Json& value);
int toInt(const Json& value);
std::string toText(const Json& value);
bool isTrue(const Json& value);

/// Refuses any other key, since a misspelt one would silently do nothing.
void allowKeys(const Json& object, std::initializer_list<std::string_view> keys);
void requireNumbers(const Json& list, size_t count, const std::string& name);

}  // namespace packer
