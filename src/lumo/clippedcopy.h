#ifndef LUMO_CLIPPEDCOPY_H
#define LUMO_CLIPPEDCOPY_H

#include <SDL.h>

namespace lumo {

/// The part of an upright, unmirrored scaled copy that falls inside `bounds`, cut at whole
/// source texels so that every texel keeps the screen pixels it covers in the full copy. Empty
/// (zero size) when nothing is visible. All rectangles in pixels.
struct ClippedCopy {
    /// Texels of the texture.
    SDL_Rect source;
    /// Pixels of the renderer's target.
    SDL_Rect destination;
};
ClippedCopy ClipCopyToBounds(const SDL_Rect& source, const SDL_Rect& destination,
                             const SDL_Rect& bounds);

/// SDL_RenderCopy of source to destination, with the parts outside the renderer's clip rectangle
/// (or its output when clipping is off) cut away first. SDL's software renderer otherwise scales
/// a copy that reaches past its target into a surface as large as the whole destination, which
/// for the arena's glows and floor costs most of a frame.
void RenderCopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                       const SDL_Rect& destination);

}  // namespace lumo

#endif
