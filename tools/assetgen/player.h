#pragma once

#include "figure.h"
#include "rig.h"

namespace assetgen {

// The attacker: a round, warm-coloured little figure in a red hood and cape.
Figure BuildPlayerFigure(const Pose& pose);

}  // namespace assetgen
