#include "minigame_skirmo/skirmoplayercharactercontroller.h"

namespace {
// The camera views the world turned by an eighth of a turn.
const float _CAMERA_COMPENSATION_ANGLE = -0.7853982f;
}  // namespace

lumo::Vector2 CalculatePlayerWalkDirection(const lumo::Vector2& keyboardDirection,
                                           bool hasController, const lumo::Vector2& stick) {
    lumo::Vector2 direction = keyboardDirection;
    if (hasController) {
        // The stick's tilt only chooses the direction; the character always walks at full speed.
        direction = (direction + stick).GetNormalized(lumo::Vector2(0.0f, 0.0f));
    }
    return direction.GetRotated(_CAMERA_COMPENSATION_ANGLE);
}
