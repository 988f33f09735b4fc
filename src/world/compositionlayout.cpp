/*
 * Fits as many whole internal pixels as possible into a viewport and centres their scaled copy in
 * it.
 */
#include "world/compositionlayout.h"

#include <algorithm>

CompositionLayout GetCompositionLayout(const lumo::Rectangle& viewport,
                                       unsigned int contextPixelsPerInternalPixel) {
    const uint32_t factor = std::max(contextPixelsPerInternalPixel, 1u);
    CompositionLayout layout;
    // Integer division drops the remainder. For example, a 1000 x 600 viewport at factor 3 gives a
    // 333 x 200 target, copied as 999 x 600, offset by (1000 - 999) / 2 = 0.
    layout.targetSize = lumo::Coordinate(viewport.size.x / factor, viewport.size.y / factor);
    const lumo::Coordinate scaled(layout.targetSize.x * factor, layout.targetSize.y * factor);
    layout.destination = lumo::Rectangle(viewport.position.x + (viewport.size.x - scaled.x) / 2,
                                         viewport.position.y + (viewport.size.y - scaled.y) / 2,
                                         scaled.x, scaled.y);
    return layout;
}
