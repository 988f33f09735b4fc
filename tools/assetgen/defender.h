#pragma once

#include "figure.h"
#include "rig.h"

namespace assetgen {

// A defender: an angular knight in cool blue plate with a glowing visor and a spear held forward.
Figure BuildDefenderFigure(const Pose& pose);

}  // namespace assetgen
