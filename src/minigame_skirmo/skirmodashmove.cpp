/*
 * Gives a dash a velocity that depends only on its own elapsed time. The velocity is the starting
 * velocity slowing down at 30 m/s per second, plus a burst along the direction shaped as sin^5
 * over 800 ms. IsLethal marks the middle part, from 20 % to 80 % of the duration.
 */
#include "minigame_skirmo/skirmodashmove.h"

#include <cmath>

#include "lumo/angles.h"
#include "lumo/utils.h"

namespace {
const unsigned int _DASH_DURATION_MS = 800;
const float _DASH_RESIDUAL_DECELERATION = 30.0f;  // m/s per second
const float _DASH_LETHAL_START = 0.2f;            // fractions of the duration
const float _DASH_LETHAL_END = 0.8f;
}  // namespace

SkirmoDashMove::SkirmoDashMove(const lumo::Vector2& direction, const lumo::Vector2& initialVelocity,
                               float peakSpeed)
    : SkirmoMove(MOVE_DASH),
      direction(direction),
      initialVelocity(initialVelocity),
      duration_ms(_DASH_DURATION_MS),
      peakSpeed(peakSpeed) {}

bool SkirmoDashMove::IsComplete() const {
    // The test is strict, so the step at exactly 800 ms still runs, with t = 1 and a burst of
    // zero.
    return duration_ms < GetElapsed_ms();
}

SkirmoMoveFrame SkirmoDashMove::CalculateNewSituation(const SkirmoMoveFrame&, const lumo::Vector2&,
                                                      unsigned int) {
    const unsigned int e = GetElapsed_ms();
    // Recomputed from the start each step rather than decayed step by step.
    lumo::Vector2 residual = lumo::CalculatePhysicsMovement(
        initialVelocity, lumo::Vector2(0.0f, 0.0f), _DASH_RESIDUAL_DECELERATION, e);
    // At 400 ms, t = 0.5 and sin(π/2)^5 = 1, so the full peak of 13 m/s is added. At 160 ms,
    // sin(0.2π) ≈ 0.588, which gives a shape of about 0.070 and roughly 0.9 m/s.
    float t = static_cast<float>(e) / static_cast<float>(duration_ms);
    float shape = static_cast<float>(std::pow(std::sin(t * lumo::_PI), 5.0));
    SkirmoMoveFrame result;
    result.velocity = residual + direction * shape * peakSpeed;
    result.angle = direction.GetAngle();
    return result;
}

// For 800 ms the lethal window runs from 160 ms to 640 ms, with both ends excluded.
bool SkirmoDashMove::IsLethal() const {
    const float elapsed = static_cast<float>(GetElapsed_ms());
    return elapsed > _DASH_LETHAL_START * duration_ms && elapsed < _DASH_LETHAL_END * duration_ms;
}
