#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>

/// What a value costs when it only counts.
struct EachCostsOne {
    std::size_t operator()(const auto&) const { return 1; }
};

/// Values made once for their key and kept within a budget, in the order of their last use: past the budget,
/// the least recently used make room. `CostOf` tells what a value costs of the budget.
template <typename Key, typename Value, typename Hash = std::hash<Key>, typename CostOf = EachCostsOne>
class RecencyCache {
public:
    explicit RecencyCache(std::size_t budget) : budget(budget) {}

    /// What is kept for `key`, or else what `make` returns, which the next call may drop.
    template <typename Make>
    const Value& get(const Key& key, Make make) {
        if (const auto found = positions.find(key); found != positions.end()) {
            order.splice(order.begin(), order, found->second);
            return found->second->value;
        }
        Entry& entry = order.emplace_front(key, make());
        entry.cost = CostOf{}(entry.value);
        spent += entry.cost;
        positions.emplace(entry.key, order.begin());
        // The newest stays even when it alone is beyond the budget, for its caller to use.
        dropBeyondBudget(1);
        return entry.value;
    }

    void setBudget(std::size_t newBudget) {
        budget = newBudget;
        dropBeyondBudget(0);
    }
    /// Of all that is kept.
    std::size_t cost() const { return spent; }

private:
    struct Entry {
        Entry(const Key& key, Value value) : key(key), value(std::move(value)) {}
        Key key;
        Value value;
        std::size_t cost = 0;
    };

    void dropBeyondBudget(std::size_t newestKept) {
        while (spent > budget && order.size() > newestKept) {
            spent -= order.back().cost;
            positions.erase(order.back().key);
            order.pop_back();
        }
    }

    /// The most recently used first.
    std::list<Entry> order;
    std::unordered_map<std::reference_wrapper<const Key>, typename std::list<Entry>::iterator, Hash,
                       std::equal_to<Key>>
        positions;
    std::size_t budget, spent = 0;
};
