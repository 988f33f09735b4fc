#ifndef LUMO_PICTUREFILE_H
#define LUMO_PICTUREFILE_H

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "lumo/regularfile.h"
#include "lumo/sdlhandles.h"

namespace lumo {

/// Pictures longer than this on either side, in pixels, are never decoded: 8192 × 8192 pixels
/// already take 256 MiB.
constexpr int _MAX_PICTURE_SIDE = 8192;

/// A picture's width and height in pixels.
struct PictureSize {
    std::uint32_t width = 0;   ///< pixels
    std::uint32_t height = 0;  ///< pixels
};

/// The size that a PNG file's header states, read from its first count bytes (24 are needed);
/// none when they are not the start of a PNG file.
std::optional<PictureSize> ReadPngSize(const unsigned char* bytes, std::size_t count);

/// A picture decoded into a surface, or why it was not.
struct PictureLoading {
    /// Owned by the caller; null when the picture was not loaded.
    SurfacePointer surface;
    /// REGULARFILE_OPENED when loaded; REGULARFILE_ABSENT for a missing file.
    e_RegularFileStatus status = REGULARFILE_ABSENT;
    /// Why the picture was not loaded, SDL_image's message included; empty when it was.
    std::string reason;
};

/// Loads a PNG file (opened with OpenResourceFile) whose header states at most maxSide × maxSide
/// pixels; a larger one, or any other kind of file, is refused before it is decoded.
PictureLoading LoadPicture(const std::string& path, int maxSide);

/// The longest side, in pixels, of a picture that the renderer can hold as a texture: its own
/// limit where it states one, and never more than _MAX_PICTURE_SIDE.
int GetMaxTextureSide(SDL_Renderer* renderer);

}  // namespace lumo

#endif
