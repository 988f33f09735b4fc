#pragma once

#include "raster.h"

namespace assetgen {

// 13 x 7: an arrow pointing down, in a green no defender wears, outlined in dark green so that it
// reads on the lit floor as well as in the dark.
Canvas DrawPlayerMarker();

}  // namespace assetgen
