/*
 * Records the SDL calls that draw one frame, so that they can be repeated without the client's own
 * work. The linker's wrap option sends the program's calls to the __wrap_ functions, which note
 * them while a recording is on and pass them on to SDL under the __real_ names.
 */
#include "SdlCalls.h"

#include <SDL.h>

namespace {

// Set only while the constructor draws its frame, so there is one recording at a time.
SdlCalls* recording = nullptr;

void record(SDL_Renderer* renderer, const SDL_Rect& area, std::function<void()> call) {
    recording->renderer = renderer;
    // Pixels that are painted twice count twice.
    recording->pixels += area.w * area.h;
    recording->calls.push_back(std::move(call));
}

}  // namespace

extern "C" {

int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_RenderClear(SDL_Renderer*);
void __real_SDL_DestroyTexture(SDL_Texture*);

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                          const SDL_Rect* to) {
    // The rectangles are copied, since the caller's may be gone by the replay. Both must be given
    // while recording.
    if (recording)
        record(renderer, *to,
               [=, from = *from, to = *to] { __real_SDL_RenderCopy(renderer, texture, &from, &to); });
    return __real_SDL_RenderCopy(renderer, texture, from, to);
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    if (recording) record(renderer, *area, [=, area = *area] { __real_SDL_RenderFillRect(renderer, &area); });
    return __real_SDL_RenderFillRect(renderer, area);
}

int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    SDL_Rect all{};
    // A clear has no rectangle, so it counts as the whole output.
    SDL_GetRendererOutputSize(renderer, &all.w, &all.h);
    if (recording) record(renderer, all, [=] { __real_SDL_RenderClear(renderer); });
    return __real_SDL_RenderClear(renderer);
}

void __wrap_SDL_DestroyTexture(SDL_Texture* texture) {
    // The recorded calls still point to the texture, so during a recording it is kept and
    // destroyed only with the SdlCalls.
    recording ? recording->kept.push_back(texture) : __real_SDL_DestroyTexture(texture);
}
}

SdlCalls::SdlCalls(const std::function<void()>& drawFrame) {
    recording = this;
    drawFrame();
    recording = nullptr;
}

SdlCalls::~SdlCalls() {
    for (SDL_Texture* texture : kept) {
        __real_SDL_DestroyTexture(texture);
    }
}

void SdlCalls::replay() const {
    // The calls go straight to the __real_ functions, so a replay is never recorded itself.
    for (const auto& call : calls) {
        call();
    }
    SDL_RenderPresent(renderer);
}
