#include "lumo/clippedcopy.h"

#include <cmath>

namespace lumo {

namespace {

// Screen position of the boundary before source texel `texel`, as the full copy places it.
int TexelEdge(int destinationStart, double pixelsPerTexel, int texel) {
    return destinationStart + static_cast<int>(std::lround(texel * pixelsPerTexel));
}

// Cuts one axis: the texels wholly left of `visibleStart` or right of `visibleEnd` go.
void ClipAxis(int sourceStart, int sourceLength, int destinationStart, int destinationLength,
              int visibleStart, int visibleEnd, int& clippedSourceStart, int& clippedSourceLength,
              int& clippedDestinationStart, int& clippedDestinationLength) {
    const double pixelsPerTexel = static_cast<double>(destinationLength) / sourceLength;
    const int destinationEnd = destinationStart + destinationLength;
    int skipBefore = 0;
    if (visibleStart > destinationStart) {
        skipBefore =
            static_cast<int>(std::floor((visibleStart - destinationStart) / pixelsPerTexel));
    }
    int skipAfter = 0;
    if (destinationEnd > visibleEnd) {
        skipAfter = static_cast<int>(std::floor((destinationEnd - visibleEnd) / pixelsPerTexel));
    }
    clippedSourceStart = sourceStart + skipBefore;
    clippedSourceLength = sourceLength - skipBefore - skipAfter;
    clippedDestinationStart = TexelEdge(destinationStart, pixelsPerTexel, skipBefore);
    clippedDestinationLength =
        TexelEdge(destinationStart, pixelsPerTexel, sourceLength - skipAfter) -
        clippedDestinationStart;
}

SDL_Rect GetRenderBounds(SDL_Renderer* renderer) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &bounds);
    } else {
        SDL_GetRendererOutputSize(renderer, &bounds.w, &bounds.h);
    }
    return bounds;
}

}  // namespace

ClippedCopy ClipCopyToBounds(const SDL_Rect& source, const SDL_Rect& destination,
                             const SDL_Rect& bounds) {
    ClippedCopy clipped{{0, 0, 0, 0}, {0, 0, 0, 0}};
    SDL_Rect visible;
    if (source.w <= 0 || source.h <= 0 || !SDL_IntersectRect(&destination, &bounds, &visible)) {
        return clipped;
    }
    ClipAxis(source.x, source.w, destination.x, destination.w, visible.x, visible.x + visible.w,
             clipped.source.x, clipped.source.w, clipped.destination.x, clipped.destination.w);
    ClipAxis(source.y, source.h, destination.y, destination.h, visible.y, visible.y + visible.h,
             clipped.source.y, clipped.source.h, clipped.destination.y, clipped.destination.h);
    return clipped;
}

void RenderCopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                       const SDL_Rect& destination) {
    const SDL_Rect bounds = GetRenderBounds(renderer);
    SDL_Rect inside;
    if (SDL_IntersectRect(&destination, &bounds, &inside) &&
        SDL_RectEquals(&inside, &destination)) {
        SDL_RenderCopy(renderer, texture, &source, &destination);
        return;
    }
    const ClippedCopy clipped = ClipCopyToBounds(source, destination, bounds);
    if (clipped.source.w > 0 && clipped.source.h > 0) {
        SDL_RenderCopy(renderer, texture, &clipped.source, &clipped.destination);
    }
}

}  // namespace lumo
