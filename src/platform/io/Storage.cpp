#include "platform/io/Storage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/io/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxFileBytes = 16 << 20;

std::optional<fs::path> pathInside(const std::string& folder, std::string_view name) {
    const fs::path relative(name);
    const auto isPlain = [](const fs::path& step) { return !step.empty() && step != "." && step != ".."; };
    const bool hasOddBytes = name.find('\\') != name.npos || name.find('\0') != name.npos;
    if (name.empty() || hasOddBytes || relative.has_root_path() || !std::ranges::all_of(relative, isPlain)) {
        return std::nullopt;
    }
    return folder / relative;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeThrough(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return fdatasync(file) == 0 ? std::error_code() : lastError();
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // mkstemp makes the file readable by its owner only.
    std::string draft = path.parent_path() / ".draft-XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return lastError();
    error = writeThrough(file, bytes);
    close(file);
    if (!error) fs::rename(draft, path, error);
    if (error) std::remove(draft.c_str());
    return error;
}

}  // namespace

Storage::Storage(std::string folder) : folder(std::move(folder)) {}

std::string Storage::pathOf(std::string_view name) const {
    return pathInside(folder, name).value_or("");
}

bool Storage::exists(std::string_view name) const {
    const auto path = pathInside(folder, name);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

std::optional<std::string> Storage::read(std::string_view name) const {
    const auto path = pathInside(folder, name);
    if (!path) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(*path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool Storage::write(std::string_view name, std::string_view bytes) {
    const auto path = pathInside(folder, name);
    if (!path) {
        Log::error("refused to write outside the data folder: " + std::string(name));
        return false;
    }
    const std::error_code error = replaceFile(*path, bytes);
    if (error) Log::error("cannot write " + path->string() + ": " + error.message());
    return !error;
}
