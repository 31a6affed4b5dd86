#pragma once

#include <algorithm>

#include "standin/wire/Wire.h"

namespace standin {

// The rows of a ranking by `score`, best first, as its first `shown` rows and the viewer's own.
// `describe` gives an entry's row; its place and score are added here.
struct Ranking {
    template <typename Entry>
    Ranking(const std::vector<Entry>& entries, int ownId, std::size_t shown, auto score, auto describe) {
        std::vector<const Entry*> order;
        for (const Entry& entry : entries) {
            order.push_back(&entry);
        }
        std::ranges::stable_sort(order,
                                 [&](const Entry* a, const Entry* b) { return score(*a) > score(*b); });
        for (std::size_t at = 0; at < order.size(); ++at) {
            const Wire row = describe(*order[at]).add({{"o", at + 1}, {"s", score(*order[at])}});
            if (at < shown) top.push_back(row);
            if (order[at]->id == ownId) own.push_back(row);
        }
    }

    Wire record() const { return {{"ts", top}, {"us", own}}; }

    Wire::List top;
    Wire::List own;
};

}  // namespace standin
