#pragma once

#include "raster.h"

namespace assetgen {

enum class e_Figure {
    FIGURE_PLAYER,
    FIGURE_DEFENDER,
};

// 512 x 256: 16 columns of poses by 8 rows of facings, 32 x 32 pixels each. Row d faces the
// world angle (d + 1) * 45 degrees; the columns the game shows are 0 (standing), 2 and 3
// (walking), 5 (dash lunge) and 7 (knocked back).
Canvas DrawCharacterSheet(e_Figure figure);

}  // namespace assetgen
