#pragma once

#include "raster.h"

namespace assetgen {

// 720 x 360: the arena floor in the game's isometric projection, centred on the world origin.
Canvas DrawFloor();

}  // namespace assetgen
