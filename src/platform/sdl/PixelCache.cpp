#include "platform/sdl/PixelCache.h"

#include <algorithm>

namespace {

constexpr std::size_t kBudgetBytes = 48 << 20;

}  // namespace

void PixelCache::fill(Slot& slot, std::weak_ptr<const void> source, Entry entry) {
    int width = 0, height = 0;
    if (entry.texture) SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &width, &height);
    const std::size_t pixels = entry.image.pixels.size() + static_cast<std::size_t>(width) * height;
    slot = {std::move(entry), std::move(source), pixels * sizeof(Pixel)};
}

void PixelCache::trim() {
    std::erase_if(slots, [](const auto& item) { return item.second.source.expired(); });

    std::size_t bytes = 0;
    std::vector<decltype(slots)::iterator> unused;
    for (auto item = slots.begin(); item != slots.end(); ++item) {
        bytes += item->second.bytes;
        // An empty entry remembers that there is nothing to draw, and costs nothing.
        if (item->second.lastFrame < frame && item->second.bytes > 0) unused.push_back(item);
    }
    ++frame;
    if (bytes <= kBudgetBytes) return;

    std::ranges::sort(unused, {}, [](auto item) { return item->second.lastFrame; });
    for (auto item = unused.begin(); item != unused.end() && bytes > kBudgetBytes; ++item) {
        bytes -= (*item)->second.bytes;
        slots.erase(*item);
    }
}
