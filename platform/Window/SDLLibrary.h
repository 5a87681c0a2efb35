#pragma once

#include <SDL.h>

#include "Core/LoadedLibrary.h"

namespace platform::detail {

// SDL2's soname: its ABI has kept this name for the whole of version 2.
inline constexpr const char* sdlSoname = "libSDL2-2.0.so.0";

// SDL2's window and audio functions, loaded when the desktop window or the audio device first opens rather than at
// every start of the app (headless runs, scripts and tests never need them): through loadOnce<SDLLibrary>().
struct SDLLibrary {
    LoadedLibrary sdl{sdlSoname};
    ORVELLE_LOADED_FUNCTION(sdl, SDL_GetError);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_SetHint);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_InitSubSystem);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_QuitSubSystem);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_CreateWindow);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_DestroyWindow);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_CreateRenderer);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_DestroyRenderer);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_GetRendererOutputSize);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_CreateTexture);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_DestroyTexture);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_UpdateTexture);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_RenderCopy);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_RenderPresent);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_PollEvent);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_GetMouseState);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_OpenAudioDevice);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_PauseAudioDevice);
    ORVELLE_LOADED_FUNCTION(sdl, SDL_CloseAudioDevice);
};

}  // namespace platform::detail
