/*
 * Trims scaled texture copies to the part the renderer can show, and for magnified copies also
 * skips the see-through parts of the picture. ClipCopyToBounds cuts each axis with ClipAxis at
 * whole source texels, and ChooseCopy calls it only when the destination reaches past the bounds
 * from GetRenderBounds. FindVisibleTexelSpans scans a picture once for the non-transparent extent
 * of each row. FindVisibleBands turns those spans into stacked pixel rectangles. RenderCopyVisible
 * sets each rectangle as the clip rectangle, repeats the same copy inside it and then restores the
 * clip. It falls back to RenderCopyClipped when the copy shrinks the picture, the spans do not
 * match the texture's height, or the renderer is SDL's software one.
 */
#include "lumo/clippedcopy.h"

#include <algorithm>
#include <cmath>

#include "lumo/sdlhandles.h"

namespace lumo {

namespace {

// Screen position of the boundary before source texel `texel`, as the full copy places it.
int TexelEdge(int destinationStart, double pixelsPerTexel, int texel) {
    // Rounds to the nearest pixel. With destinationStart 10, pixelsPerTexel 2.5 and texel 3, the
    // edge is 10 + lround(7.5) = 18.
    return destinationStart + static_cast<int>(std::lround(texel * pixelsPerTexel));
}

// Cuts one axis: the texels wholly left of `visibleStart` or right of `visibleEnd` go.
void ClipAxis(int sourceStart, int sourceLength, int destinationStart, int destinationLength,
              int visibleStart, int visibleEnd, int& clippedSourceStart, int& clippedSourceLength,
              int& clippedDestinationStart, int& clippedDestinationLength) {
    // sourceLength must be positive; ClipCopyToBounds checks this before calling.
    const double pixelsPerTexel = static_cast<double>(destinationLength) / sourceLength;
    const int destinationEnd = destinationStart + destinationLength;
    int skipBefore = 0;
    // Floor drops only texels that lie wholly before the visible start. With destinationStart 0,
    // 2.5 pixels per texel and visibleStart 6, floor(2.4) = 2 texels go; texel 2 covers pixels 5
    // to 7.5, is partly visible and stays.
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
    // The cut copy starts where the full copy put the first kept texel, which can lie up to one
    // texel before visibleStart. In the example above it starts at TexelEdge(0, 2.5, 2) = 5. This
    // keeps every texel on the same screen pixels as in the full copy.
    clippedDestinationStart = TexelEdge(destinationStart, pixelsPerTexel, skipBefore);
    clippedDestinationLength =
        TexelEdge(destinationStart, pixelsPerTexel, sourceLength - skipAfter) -
        clippedDestinationStart;
}

// Returns the clip rectangle when clipping is on, otherwise the whole output with its corner at 0,
// 0.
SDL_Rect GetRenderBounds(SDL_Renderer* renderer) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &bounds);
    } else {
        SDL_GetRendererOutputSize(renderer, &bounds.w, &bounds.h);
    }
    return bounds;
}

// The copy as issued: whole when it lies within the bounds, otherwise cut to them.
ClippedCopy ChooseCopy(const SDL_Rect& source, const SDL_Rect& destination, const SDL_Rect& bounds);

// Texel rows per band of a banded copy: fewer bands cost more draws, more bands shade less.
const int _BAND_ROWS = 4;

// The union of the spans of rows [firstRow, endRow), clamped to the picture.
TexelSpan UniteSpans(const std::vector<TexelSpan>& spans, int firstRow, int endRow) {
    // An empty result is {0, 0}. Rows of an empty span are skipped, and rows outside the vector
    // are ignored, so the row − 1 and endRow + 1 that FindVisibleBands asks for never index out of
    // range.
    TexelSpan united{0, 0};
    const int last = static_cast<int>(spans.size());
    for (int row = std::max(firstRow, 0); row < std::min(endRow, last); ++row) {
        const TexelSpan& span = spans[static_cast<size_t>(row)];
        if (span.first == span.end) {
            continue;
        }
        if (united.first == united.end) {
            united = span;
        } else {
            united.first = std::min(united.first, span.first);
            united.end = std::max(united.end, span.end);
        }
    }
    return united;
}

// The pixel edge before texel `texel` of a copy along one axis, rounded down or up.
int PixelEdge(int destinationStart, int destinationLength, int sourceStart, int sourceLength,
              int texel, bool roundUp) {
    // Maps a texel boundary to a pixel position. With destination x 100 and width 200, and source
    // x 0 and width 50, texel 10 lies at 100 + 10 × 200 / 50 = 140.
    const double edge = destinationStart +
                        static_cast<double>(texel - sourceStart) * destinationLength / sourceLength;
    return static_cast<int>(roundUp ? std::ceil(edge) : std::floor(edge));
}

// Scissoring in SDL's software renderer re-scales a clipped copy, which moves its texels.
bool ClipsExactly(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A failed query also gives false, so RenderCopyVisible then draws the copy whole.
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

}  // namespace

// Converting to ARGB8888 puts alpha in the top byte of each 32-bit texel. If the conversion fails,
// the vector is empty, which cannot match a texture's height, so RenderCopyVisible draws whole.
std::vector<TexelSpan> FindVisibleTexelSpans(const SDL_Surface* picture) {
    std::vector<TexelSpan> spans;
    const SurfacePointer pixels(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(picture), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) {
        return spans;
    }
    for (int y = 0; y < pixels->h; ++y) {
        // Each row starts pitch bytes after the previous one; the pitch can be larger than w × 4.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        TexelSpan span{0, 0};
        for (int x = 0; x < pixels->w; ++x) {
            if ((row[x] >> 24) != 0) {
                if (span.first == span.end) {
                    span.first = x;
                }
                span.end = x + 1;
            }
        }
        spans.push_back(span);
    }
    return spans;
}

std::vector<SDL_Rect> FindVisibleBands(const std::vector<TexelSpan>& spans, const SDL_Rect& source,
                                       const SDL_Rect& destination, int bandRows) {
    std::vector<SDL_Rect> bands;
    // Without these checks the division by source.h and the loop step bandRows would be unusable.
    if (source.w <= 0 || source.h <= 0 || bandRows <= 0) {
        return bands;
    }
    const int sourceEnd = source.y + source.h;
    int top = destination.y;
    // With source y 0 and height 10, destination y 0 and height 40, and bandRows 4, the bands
    // cover rows 0–3 down to pixel 16, rows 4–7 down to 32, and rows 8–9 down to exactly 40.
    for (int row = source.y; row < sourceEnd; row += bandRows) {
        const int endRow = std::min(row + bandRows, sourceEnd);
        // Bands meet at whole pixels, so each pixel row belongs to exactly one.
        const int bottom = endRow == sourceEnd
                               ? destination.y + destination.h
                               : static_cast<int>(std::lround(
                                     destination.y + static_cast<double>(endRow - source.y) *
                                                         destination.h / source.h));
        // Linear filtering reads a texel's neighbours: one more row and column each way.
        const TexelSpan span = UniteSpans(spans, row - 1, endRow + 1);
        if (span.first != span.end && bottom > top) {
            // One texel beyond each end of the span, then one pixel more. The result is clamped to
            // the destination, so bands never stick out of the copy.
            const int left = std::max(
                destination.x,
                PixelEdge(destination.x, destination.w, source.x, source.w, span.first - 1, false) -
                    1);
            const int right = std::min(
                destination.x + destination.w,
                PixelEdge(destination.x, destination.w, source.x, source.w, span.end + 1, true) +
                    1);
            if (right > left) {
                bands.push_back(SDL_Rect{left, top, right - left, bottom - top});
            }
        }
        // Moves on even after a skipped band, so the next band still starts at its own first pixel
        // row.
        top = bottom;
    }
    return bands;
}

namespace {

ClippedCopy ChooseCopy(const SDL_Rect& source, const SDL_Rect& destination,
                       const SDL_Rect& bounds) {
    SDL_Rect inside;
    // The copy goes out unchanged only when the bounds contain the whole destination.
    if (SDL_IntersectRect(&destination, &bounds, &inside) &&
        SDL_RectEquals(&inside, &destination)) {
        return ClippedCopy{source, destination};
    }
    return ClipCopyToBounds(source, destination, bounds);
}

}  // namespace

ClippedCopy ClipCopyToBounds(const SDL_Rect& source, const SDL_Rect& destination,
                             const SDL_Rect& bounds) {
    // A copy with an empty source, or one that does not overlap the bounds, stays all zero;
    // callers read that as nothing to draw.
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
    const ClippedCopy copy = ChooseCopy(source, destination, GetRenderBounds(renderer));
    // An all-zero cut means nothing is visible, so no draw is issued.
    if (copy.source.w > 0 && copy.source.h > 0) {
        SDL_RenderCopy(renderer, texture, &copy.source, &copy.destination);
    }
}

void RenderCopyVisible(SDL_Renderer* renderer, SDL_Texture* texture,
                       const std::vector<TexelSpan>& spans, const SDL_Rect& source,
                       const SDL_Rect& destination) {
    const SDL_Rect bounds = GetRenderBounds(renderer);
    const ClippedCopy copy = ChooseCopy(source, destination, bounds);
    // Bands are cut at pixel rows, which only fits when every texel covers at least one pixel in
    // each direction.
    const bool magnified =
        copy.destination.w >= copy.source.w && copy.destination.h >= copy.source.h;
    int textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &textureHeight);
    // If the spans do not have one entry per texture row, they describe a different picture, so
    // the copy is drawn whole.
    if (!magnified || static_cast<int>(spans.size()) != textureHeight || !ClipsExactly(renderer)) {
        RenderCopyClipped(renderer, texture, source, destination);
        return;
    }
    const bool wasClipping = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    // The same copy in every band, so that each pixel drawn is the one the whole copy gives.
    for (const SDL_Rect& band :
         FindVisibleBands(spans, copy.source, copy.destination, _BAND_ROWS)) {
        SDL_Rect visible;
        // Each band is also limited to the old bounds, so the banded drawing never reaches pixels
        // the caller's clip would hide.
        if (SDL_IntersectRect(&band, &bounds, &visible)) {
            SDL_RenderSetClipRect(renderer, &visible);
            SDL_RenderCopy(renderer, texture, &copy.source, &copy.destination);
        }
    }
    // When clipping was on, bounds is the old clip rectangle, so it is set again; otherwise
    // clipping is switched back off.
    SDL_RenderSetClipRect(renderer, wasClipping ? &bounds : nullptr);
}

}  // namespace lumo
