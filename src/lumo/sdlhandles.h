#ifndef LUMO_SDLHANDLES_H
#define LUMO_SDLHANDLES_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace lumo {

// Owning pointers to SDL objects, each freed by its library's own call.

/// The deleter of SurfacePointer.
struct SurfaceDeleter {
    /// Frees a surface; null is fine.
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
/// The deleter of TexturePointer.
struct TextureDeleter {
    /// Destroys a texture; null is fine.
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
/// The deleter of FontPointer.
struct FontDeleter {
    /// Closes a font; null is fine.
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
/// The deleter of ChunkPointer.
struct ChunkDeleter {
    /// Frees a sound; null is fine.
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
/// The deleter of GameControllerPointer.
struct GameControllerDeleter {
    /// Closes a game controller; null is fine.
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};
/// The deleter of RWopsPointer.
struct RWopsDeleter {
    /// Closes the stream and what it holds.
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
/// The deleter of HapticPointer.
struct HapticDeleter {
    /// Closes a rumble device; null is fine.
    void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};

/// An owned surface.
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
/// An owned texture.
using TexturePointer = std::unique_ptr<SDL_Texture, TextureDeleter>;
/// An owned font.
using FontPointer = std::unique_ptr<TTF_Font, FontDeleter>;
/// An owned sound.
using ChunkPointer = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
/// An owned game controller.
using GameControllerPointer = std::unique_ptr<SDL_GameController, GameControllerDeleter>;
/// An owned SDL stream.
using RWopsPointer = std::unique_ptr<SDL_RWops, RWopsDeleter>;
/// An owned rumble device.
using HapticPointer = std::unique_ptr<SDL_Haptic, HapticDeleter>;

}  // namespace lumo

#endif
