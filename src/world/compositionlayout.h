#ifndef WORLD_COMPOSITIONLAYOUT_H
#define WORLD_COMPOSITIONLAYOUT_H

#include "lumo/coordinate.h"

/// Where a scene composed at internal resolution goes: a target of as many whole internal pixels
/// as fit the viewport (320 x 180 for a viewport of whole-factor size), copied at the whole factor
/// into the viewport's centre, so the margin left is under one factor wide.
struct CompositionLayout {
    /// Internal pixels.
    lumo::Coordinate targetSize;
    /// Context pixels.
    lumo::Rectangle destination;
};

/// viewport in context pixels; a factor of 0 counts as 1.
CompositionLayout GetCompositionLayout(const lumo::Rectangle& viewport,
                                       unsigned int contextPixelsPerInternalPixel);

#endif
