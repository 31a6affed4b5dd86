/*
 * Makes a uniquely named folder under the system's temporary directory and removes it again on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempFolder::TempFolder() : folder((std::filesystem::temp_directory_path() / "tangying-XXXXXX").string()) {
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    // Added last, since `mkdtemp` needs the name to end in its X's, which it replaces in place.
    folder += '/';
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::allBytes() const {
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            bytes += (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    }
    return bytes;
}
