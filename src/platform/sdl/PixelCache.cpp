#include "platform/sdl/PixelCache.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kBudgetBytes = 48 << 20;
/// Beyond the budget, the cache drops down to this, so that it sorts its entries only now and then.
constexpr std::size_t kBytesAfterDropping = kBudgetBytes / 4 * 3;
/// Looking for the dead visits every entry, so it waits for this many frames, about two seconds. Until then
/// what they leave is only unused, and the budget holds it.
constexpr int kFramesPerSweep = 120;

}  // namespace

std::size_t PixelCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.first);
    for (const double number : key.second) {
        // Adding 0 makes the two zeros, which compare equal, hash alike.
        hash = std::rotl(hash, 11) ^ std::bit_cast<std::uint64_t>(number + 0.0);
    }
    return hash;
}

void PixelCache::fill(Slot& slot, std::weak_ptr<const void> source, Entry entry) {
    int width = 0, height = 0;
    if (entry.texture) SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &width, &height);
    const std::size_t pixels = entry.image.pixels.size() + static_cast<std::size_t>(width) * height;
    bytes -= slot.bytes;
    slot = {std::move(entry), std::move(source), pixels * sizeof(Pixel)};
    bytes += slot.bytes;
}

void PixelCache::trim() {
    if (frame % kFramesPerSweep == 0) dropExpired();
    if (bytes > kBudgetBytes) dropUnused();
    ++frame;
}

void PixelCache::dropExpired() {
    std::erase_if(slots, [this](const auto& item) {
        if (!item.second.source.expired()) return false;
        bytes -= item.second.bytes;
        return true;
    });
}

void PixelCache::dropUnused() {
    std::vector<decltype(slots)::iterator> unused;
    for (auto item = slots.begin(); item != slots.end(); ++item) {
        // An empty entry remembers that there is nothing to draw, and costs nothing.
        if (item->second.lastFrame < frame && item->second.bytes > 0) unused.push_back(item);
    }
    std::ranges::sort(unused, {}, [](auto item) { return item->second.lastFrame; });
    for (auto item = unused.begin(); item != unused.end() && bytes > kBytesAfterDropping; ++item) {
        bytes -= (*item)->second.bytes;
        slots.erase(*item);
    }
}
