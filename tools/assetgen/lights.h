#pragma once

#include "raster.h"

namespace assetgen {

// 32 x 16: the blob under every character, a soft dark ellipse fading to transparent.
Canvas DrawShadow();
// 128 x 128, opaque: the stamp added into the lightmap, white in the centre falling to black.
Canvas DrawLight();
// 64 x 64: the glow added over a light, white with an alpha falling to zero at the rim.
Canvas DrawHighlight();

}  // namespace assetgen
