#pragma once

#include "raster.h"

namespace assetgen {

// The application icon, size x size pixels with a transparent surround: the dark arena disc
// seen from above, its golden centre and the ring of ten coloured lights.
Canvas DrawIcon(int size);

}  // namespace assetgen
