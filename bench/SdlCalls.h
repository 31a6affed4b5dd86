#pragma once

#include <functional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

/// The SDL draw calls of one frame, recorded so that they can be replayed without the client around them.
class SdlCalls {
public:
    explicit SdlCalls(const std::function<void()>& drawFrame);
    SdlCalls(const SdlCalls&) = delete;
    ~SdlCalls();

    void replay() const;

    SDL_Renderer* renderer = nullptr;
    std::vector<std::function<void()>> calls;
    /// Textures that the frame was done with; the replay still needs them.
    std::vector<SDL_Texture*> kept;
    double pixels = 0;
};
