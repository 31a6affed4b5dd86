#pragma once

#include <string>

/// A new empty folder that goes, with its content, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in "/".
    const std::string& path() const { return folder; }
    /// The bytes of all its files, one after the other.
    std::string allBytes() const;

private:
    std::string folder;
};
