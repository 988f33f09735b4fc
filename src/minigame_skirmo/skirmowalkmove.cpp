/*
 * Walk move: each step accelerates the velocity towards the fixed target and turns the facing to
 * the result. The move ends once its elapsed time passes a short lifetime.
 */
#include "minigame_skirmo/skirmowalkmove.h"

#include "lumo/utils.h"

namespace {
const float _WALK_ACCELERATION = 20.0f;  // m/s per second
const unsigned int _WALK_LIFETIME_MS = 10;
}  // namespace

SkirmoWalkMove::SkirmoWalkMove(const lumo::Vector2& targetVelocity)
    : SkirmoMove(MOVE_WALK), targetVelocity(targetVelocity) {}

bool SkirmoWalkMove::IsComplete() const {
    // Strictly above 10: with 8 ms steps the elapsed time is 8, then 16, so the move completes
    // after the second step.
    return GetElapsed_ms() > _WALK_LIFETIME_MS;
}

SkirmoMoveFrame SkirmoWalkMove::CalculateNewSituation(const SkirmoMoveFrame& frame,
                                                      const lumo::Vector2&,
                                                      unsigned int timeStep_ms) {
    SkirmoMoveFrame result = frame;
    result.velocity = lumo::CalculatePhysicsMovement(frame.velocity, targetVelocity,
                                                     _WALK_ACCELERATION, timeStep_ms);
    // At rest the character keeps facing where it last went.
    if (result.velocity.GetLength() >= 1e-6f) {
        result.angle = result.velocity.GetNormalized(lumo::Vector2::GetDefaultVector()).GetAngle();
    }
    return result;
}
