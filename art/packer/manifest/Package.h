#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/Files.h"
#include "packer/Json.h"
#include "packer/picture/Drawing.h"

namespace packer {

/// What the manifests of one package declare. Nothing is rendered yet.
struct Package {
    struct Symbol {
        std::string manifest;
        /// Its line in index.json, without what only rendering can tell.
        Json index;
    };

    struct Font {
        std::string entry;
        Path file;
    };

    std::string name;
    std::map<std::string, Symbol> symbols;
    std::vector<Drawing> drawings;
    std::map<std::string, Json> clips;
    std::map<std::string, Json> sounds;
    std::vector<Font> fonts;

    /// How errors name a symbol.
    std::string placeOf(const std::string& symbol) const {
        return symbols.at(symbol).manifest + ": " + symbol;
    }
};

}  // namespace packer
