/*
 * Generates the conversions between structs and JSON objects from a list of field names. Each name
 * serves both as the C++ member and as the JSON key, so renaming a member also changes the format.
 * Reading goes through readField, field by field, while writing puts out every listed field.
 */
#pragma once

// The JSON forms that the catalogue, the seed and the state file share. A field left out takes its default.

#include <nlohmann/json.hpp>

#include "standin/model/Card.h"

#define STANDIN_READ_FIELD(field) standin::readField(json, #field, value.field);
#define STANDIN_WRITE_FIELD(field) json[#field] = value.field;

#define STANDIN_READS_JSON(Type, ...)                                              \
    inline void from_json(const nlohmann::json& json, Type& value) {               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STANDIN_READ_FIELD, __VA_ARGS__)) \
    }

#define STANDIN_KEPT_AS_JSON(Type, ...)                                             \
    STANDIN_READS_JSON(Type, __VA_ARGS__)                                           \
    inline void to_json(nlohmann::json& json, const Type& value) {                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(STANDIN_WRITE_FIELD, __VA_ARGS__)) \
    }

namespace standin {

void readField(const nlohmann::json& json, const char* name, auto& field) {
    // get_ref throws when the value is not a JSON object, so a list or a number in its place is an
    // error.
    const auto& fields = json.get_ref<const nlohmann::json::object_t&>();
    // An absent key leaves the field as it was, and keys that no field asks for are ignored.
    if (const auto found = fields.find(name); found != fields.end()) found->second.get_to(field);
}

STANDIN_KEPT_AS_JSON(Card, id, design, level, experience, stars, grade, growth, cultivation, trained)
STANDIN_KEPT_AS_JSON(Bundle, experience, gold, silver, tokens, cards, items)

}  // namespace standin
