#pragma once

#include "toolkit/assets/FuncRes.h"

class Package;

/// Lookups by whole symbol name in one asset package. Until the package has loaded, every lookup misses: it
/// gives a placeholder (a clip's, a picture's, or no sound) and one debug line that names the symbol.
class PackageSymbols {
public:
    bool isLoaded() const { return loadedPackage != nullptr; }

    PictureData item(const std::string& symbol) const;
    Image images(const std::string& symbol) const;
    View movie(const std::string& symbol) const;
    SoundData sound(const std::string& symbol) const;

protected:
    std::shared_ptr<Package> loadedPackage;

private:
    PictureData pictureOrPlaceholder(const std::string& symbol, const char* lookup) const;
};
