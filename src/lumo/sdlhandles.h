#ifndef LUMO_SDLHANDLES_H
#define LUMO_SDLHANDLES_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace lumo {

// Owning pointers to SDL objects, each freed by its library's own call; null is fine.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct GameControllerDeleter {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};
struct RWopsDeleter {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
struct HapticDeleter {
    void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};

using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePointer = std::unique_ptr<SDL_Texture, TextureDeleter>;
using FontPointer = std::unique_ptr<TTF_Font, FontDeleter>;
using ChunkPointer = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using GameControllerPointer = std::unique_ptr<SDL_GameController, GameControllerDeleter>;
using RWopsPointer = std::unique_ptr<SDL_RWops, RWopsDeleter>;
using HapticPointer = std::unique_ptr<SDL_Haptic, HapticDeleter>;

}  // namespace lumo

#endif
