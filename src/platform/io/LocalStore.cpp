#include "platform/io/LocalStore.h"

#include "platform/io/Log.h"
#include "platform/io/Storage.h"
#include "platform/io/Value.h"

LocalStore::LocalStore(Storage& storage, const std::string& name)
    : storage(storage), fileName(name + ".json") {
    const auto bytes = storage.read(fileName);
    const Value stored = bytes ? Value::parse(*bytes).value_or(Value()) : Value();
    damaged = bytes ? !stored.isObject() : storage.exists(fileName);
    if (damaged) Log::warning(fileName + " is damaged and opens empty");
    for (const auto& [key, value] : stored.members()) {
        if (value.isText()) values[key] = value.text();
    }
}

std::optional<std::string> LocalStore::get(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void LocalStore::set(const std::string& key, std::string value) {
    values[key] = std::move(value);
}

void LocalStore::remove(const std::string& key) {
    values.erase(key);
}

void LocalStore::clear() {
    values.clear();
}

bool LocalStore::flush() {
    return storage.write(fileName, Value::object({values.begin(), values.end()}).json());
}
