#include "platform/sdl/PixelCache.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::size_t kBudgetBytes = 48 << 20;
/// A sweep visits every entry, so it waits for this many frames or this much new content.
constexpr int kFramesPerSweep = 24;
constexpr std::size_t kBytesPerSweep = 2 << 20;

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
    slot = {std::move(entry), std::move(source), pixels * sizeof(Pixel)};
    bytesSinceSweep += slot.bytes;
}

void PixelCache::trim() {
    if (frame % kFramesPerSweep == 0 || bytesSinceSweep >= kBytesPerSweep) sweep();
    ++frame;
}

void PixelCache::sweep() {
    bytesSinceSweep = 0;
    std::erase_if(slots, [](const auto& item) { return item.second.source.expired(); });

    std::size_t bytes = 0;
    std::vector<decltype(slots)::iterator> unused;
    for (auto item = slots.begin(); item != slots.end(); ++item) {
        bytes += item->second.bytes;
        // An empty entry remembers that there is nothing to draw, and costs nothing.
        if (item->second.lastFrame < frame && item->second.bytes > 0) unused.push_back(item);
    }
    if (bytes <= kBudgetBytes) return;

    std::ranges::sort(unused, {}, [](auto item) { return item->second.lastFrame; });
    for (auto item = unused.begin(); item != unused.end() && bytes > kBudgetBytes; ++item) {
        bytes -= (*item)->second.bytes;
        slots.erase(*item);
    }
}
