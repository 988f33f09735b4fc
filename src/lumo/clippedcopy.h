#ifndef LUMO_CLIPPEDCOPY_H
#define LUMO_CLIPPEDCOPY_H

#include <SDL.h>

#include <vector>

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

/// Of one texel row of a picture, the columns from its first to its last texel whose alpha is
/// above 0, as [first, end); first == end for a row where every texel is see-through.
struct TexelSpan {
    int first = 0;  ///< texels
    int end = 0;    ///< texels, one past the last
};

/// One span per texel row of the picture, top to bottom.
std::vector<TexelSpan> FindVisibleTexelSpans(const SDL_Surface* picture);

/// Rectangles, in the destination's pixels, that together hold every pixel where an upright,
/// unmirrored, magnified copy of source to destination can show a texel with alpha above 0,
/// under nearest or linear filtering: the copy cut into bands of bandRows texel rows, each as wide
/// as the visible texels of its rows and of the row on either side, plus a texel. The bands lie
/// within the destination and never overlap; bands without a visible texel are left out. spans:
/// FindVisibleTexelSpans of the whole texture.
std::vector<SDL_Rect> FindVisibleBands(const std::vector<TexelSpan>& spans, const SDL_Rect& source,
                                       const SDL_Rect& destination, int bandRows);

/// RenderCopyClipped for a texture whose see-through texels add nothing (additive or alpha
/// blending): on a renderer whose clip rectangle only masks pixels (an accelerated one, not SDL's
/// software renderer) a magnified copy is drawn band by band (FindVisibleBands), each clipped to
/// its band, so pixels are shaded only where the texture shows, and each pixel drawn comes out
/// exactly as in the whole copy. The renderer's clip rectangle is restored afterwards. spans:
/// FindVisibleTexelSpans of the texture's picture; without them the copy is drawn whole.
void RenderCopyVisible(SDL_Renderer* renderer, SDL_Texture* texture,
                       const std::vector<TexelSpan>& spans, const SDL_Rect& source,
                       const SDL_Rect& destination);

}  // namespace lumo

#endif
