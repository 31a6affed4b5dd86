/*
 * Starts one SDL subsystem quietly and stops it again, quitting SDL altogether once no subsystem
 * is left running.
 */
#include "platform/sdl/SdlService.h"

#include <SDL.h>

#include "platform/sdl/MutedErrors.h"

SdlService::SdlService(std::uint32_t initFlag) : initFlag(initFlag) {
    const MutedErrors muted;
    running = SDL_InitSubSystem(initFlag) == 0;
}

SdlService::~SdlService() {
    if (running) SDL_QuitSubSystem(initFlag);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}
