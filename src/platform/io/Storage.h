#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's data folder. Names are relative to it; one that would leave it is refused. Nothing throws:
/// a failed write gets one line in the log.
class Storage {
public:
    explicit Storage(std::string folder);

    /// For what opens files by itself; empty for a name that is refused.
    std::string pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// Nothing for a file that is missing, unreadable or absurdly large.
    std::optional<std::string> read(std::string_view name) const;
    /// Atomic: a kill at any moment leaves the old or the new content. Creates folders as needed; only the
    /// owner can read the file.
    bool write(std::string_view name, std::string_view bytes);

private:
    std::string folder;
};
