#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/io/Value.h"

/// Card instance ids, kept as the server gave them: text ids and ids too long for a double stay apart.
/// They are few, so a list serves.
class CardIds {
public:
    bool contains(const Value& id) const { return std::ranges::find(ids, id) != ids.end(); }
    std::size_t size() const { return ids.size(); }
    bool empty() const { return ids.empty(); }
    void clear() { ids.clear(); }

    void insert(const Value& id) {
        if (!contains(id)) ids.push_back(id);
    }
    /// Takes `id` out, or puts it in while there are fewer than `limit`.
    void toggle(const Value& id, std::size_t limit) {
        if (std::erase(ids, id) == 0 && ids.size() < limit) ids.push_back(id);
    }
    /// Keeps only the ids that are also in `others`.
    void keepOnly(const CardIds& others) {
        std::erase_if(ids, [&](const Value& id) { return !others.contains(id); });
    }

    /// In the order of picking, joined by commas.
    std::string joined() const {
        std::string text;
        for (const Value& id : ids)
            text += (text.empty() ? "" : ",") + id.text();
        return text;
    }

private:
    std::vector<Value> ids;
};
