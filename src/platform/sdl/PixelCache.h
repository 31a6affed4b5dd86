#pragma once

#include <array>
#include <unordered_map>

#include "platform/sdl/Image.h"
#include "platform/sdl/SdlHandles.h"

/// Keeps what the renderer has made of pictures and texts, for as long as these live and within a budget.
class PixelCache {
public:
    /// Tells apart the things made of one picture or text.
    using Variant = std::array<double, 6>;

    struct Entry {
        Image image;
        TextureHandle texture;
        /// Where the texture lies in what was prepared, when only the part that shows was kept.
        Rect inked;
    };

    /// What is kept for `source`, or else what `make` returns. Valid until the next `trim`.
    template <typename Source, typename Make>
    const Entry& get(const std::shared_ptr<Source>& source, const Variant& variant, Make make) {
        const auto [found, isNew] = slots.try_emplace({source.get(), variant});
        Slot& slot = found->second;
        // An expired source has left its address to a new one.
        if (isNew || slot.source.expired()) fill(slot, source, make());
        slot.lastFrame = frame;
        return slot.entry;
    }

    /// Call before each frame. Now and then it drops what belongs to the dead and, beyond the budget, what
    /// has been unused for longest; what the last frame used stays in any case.
    void trim();
    void clear() {
        slots.clear();
        bytes = 0;
    }

private:
    using Key = std::pair<const void*, Variant>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Slot {
        Entry entry;
        std::weak_ptr<const void> source;
        std::size_t bytes = 0;
        std::int64_t lastFrame = 0;
    };

    void fill(Slot& slot, std::weak_ptr<const void> source, Entry entry);
    void dropExpired();
    void dropUnused();

    std::unordered_map<Key, Slot, KeyHash> slots;
    std::int64_t frame = 0;
    /// Of all slots.
    std::size_t bytes = 0;
};
