#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct zip;

/// A zip file, open for reading.
class Archive {
public:
    /// Nothing when the file is no zip file.
    static std::shared_ptr<Archive> open(const std::string& path);

    int entryCount() const;
    std::int64_t entrySize(int index) const;
    /// Nothing for an entry that is missing, absurdly large or does not match its checksum.
    std::optional<std::string> read(int index);
    std::optional<std::string> read(const std::string& name);

private:
    explicit Archive(zip* file);

    std::unique_ptr<zip, void (*)(zip*)> file;
};
