#ifndef MINIGAME_SKIRMO_SKIRMOWALKMOVE_H
#define MINIGAME_SKIRMO_SKIRMOWALKMOVE_H

#include "minigame_skirmo/skirmomove.h"

// Accelerates the velocity towards a fixed target. Lives only two 8 ms steps, so that the
// character renews it from the latest input.
class SkirmoWalkMove : public SkirmoMove {
public:
    // targetVelocity in m/s.
    explicit SkirmoWalkMove(const lumo::Vector2& targetVelocity);

    bool IsComplete() const override;
    // inputDirection is ignored: the walk keeps the target it was created with.
    SkirmoMoveFrame CalculateNewSituation(const SkirmoMoveFrame& frame,
                                          const lumo::Vector2& inputDirection,
                                          unsigned int timeStep_ms) override;

private:
    lumo::Vector2 targetVelocity;
};

#endif
