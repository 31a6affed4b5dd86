/*
 * Reads whole entries of a zip file into memory through libzip, by index or by name, and gives
 * nothing unless the full content came out and matched its checksum.
 */
#include "platform/io/Archive.h"

#include <algorithm>

#include <zip.h>

namespace {

constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;

}  // namespace

std::shared_ptr<Archive> Archive::open(const std::string& path) {
    zip* file = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    return std::shared_ptr<Archive>(file ? new Archive(file) : nullptr);
}

// Discarding closes the archive without writing anything back.
Archive::Archive(zip* file) : file(file, zip_discard) {}

int Archive::entryCount() const {
    return static_cast<int>(zip_get_num_entries(file.get(), 0));
}

std::int64_t Archive::entrySize(int index) const {
    zip_stat_t status;
    if (zip_stat_index(file.get(), index, 0, &status) != 0) return 0;
    // A larger entry is reported as the limit itself, so `read` never allocates more; it then
    // fails there, because a further byte follows the full buffer.
    return static_cast<std::int64_t>(std::min(status.size, kMaxEntryBytes));
}

std::optional<std::string> Archive::read(int index) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(file.get(), index, 0),
                                                                  zip_fclose);
    if (!entry) return std::nullopt;
    std::string bytes(entrySize(index), '\0');
    if (zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is compared only by the read that meets the end.
    char beyond = 0;
    if (zip_fread(entry.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

std::optional<std::string> Archive::read(const std::string& name) {
    const zip_int64_t index = zip_name_locate(file.get(), name.c_str(), 0);
    // libzip answers -1 for a name that it does not find.
    return index < 0 ? std::nullopt : read(static_cast<int>(index));
}
