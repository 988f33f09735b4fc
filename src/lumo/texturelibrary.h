#ifndef LUMO_TEXTURELIBRARY_H
#define LUMO_TEXTURELIBRARY_H

#include "lumo/texture.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace lumo {

/// The process-wide store that lets every sprite of one image file share one texture, counted by
/// reference. Main thread only.
class TextureLibrary {
public:
    /// The single instance, created on the first call and destroyed at process exit.
    static TextureLibrary* GetInstance();

    /// Lists the records still held; their textures are left alone, since the renderer that made
    /// them is usually gone by then.
    virtual ~TextureLibrary();

    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    /// The texture of the file at path, loaded on the first request (ending the process when that
    /// fails) and shared by later shared requests of the same path string, whatever their filter.
    /// width and height (pixels) must not be null. Each call takes one reference.
    SDL_Texture* FetchTexture(SDL_Renderer* renderer, const std::string& path,
                              e_FilterMode filterMode, int* width, int* height, bool shared);

    /// Gives back one reference and destroys the texture with the last one. False for a texture
    /// the library does not manage (the caller destroys that one itself).
    bool ReleaseTexture(SDL_Texture* texture);

    /// Position of the first shared record of path, in GetTextures; false when there is none.
    bool FindTexture(const std::string& path, int& index) const;
    /// False when the library does not manage it.
    bool FindTexture(const SDL_Texture* texture, int& index) const;

    /// The records in the order they were made.
    const std::vector<Texture>& GetTextures() const { return textures; }

private:
    TextureLibrary() = default;

    std::vector<Texture> textures;
};

}  // namespace lumo

#endif
