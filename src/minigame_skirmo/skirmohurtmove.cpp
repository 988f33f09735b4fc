/*
 * A knock-back. The velocity starts at 15 m/s along the direction and fades as (1 − t)^3 over 800
 * ms, while the character faces back against the push.
 */
#include "minigame_skirmo/skirmohurtmove.h"

#include <cmath>

namespace {
const unsigned int _HURT_DURATION_MS = 800;
const float _HURT_START_SPEED = 15.0f;  // m/s
}  // namespace

SkirmoHurtMove::SkirmoHurtMove(const lumo::Vector2& direction)
    : SkirmoMove(MOVE_HURT), duration_ms(_HURT_DURATION_MS), direction(direction) {}

bool SkirmoHurtMove::IsComplete() const {
    return duration_ms < GetElapsed_ms();
}

SkirmoMoveFrame SkirmoHurtMove::CalculateNewSituation(const SkirmoMoveFrame&, const lumo::Vector2&,
                                                      unsigned int) {
    // At 400 ms, t = 0.5 and the fade is 0.125, which gives 1.875 m/s. At 800 ms the fade reaches
    // zero.
    float t = static_cast<float>(GetElapsed_ms()) / static_cast<float>(duration_ms);
    float fade = static_cast<float>(std::pow(1.0f - t, 3.0));
    SkirmoMoveFrame result;
    result.velocity = direction * fade * _HURT_START_SPEED;
    // Faces opposite the push, towards where the hit came from.
    result.angle = (-direction).GetAngle();
    return result;
}
