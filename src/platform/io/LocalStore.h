#pragma once

#include <map>
#include <optional>
#include <string>

class Storage;

/// Named texts that last across runs. Changes reach the device only on `flush`; a damaged store opens empty.
class LocalStore {
public:
    LocalStore(Storage& storage, const std::string& name);

    /// The store is there but cannot be read, or is no JSON object.
    bool isDamaged() const { return damaged; }

    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, std::string value);
    void remove(const std::string& key);
    void clear();
    bool flush();

private:
    Storage& storage;
    std::string fileName;
    std::map<std::string, std::string> values;
    bool damaged = false;
};
