#ifndef MINIGAME_SKIRMO_SKIRMODASHMOVE_H
#define MINIGAME_SKIRMO_SKIRMODASHMOVE_H

#include "minigame_skirmo/skirmomove.h"

// Speed a dash adds at its middle, m/s.
const float _SKIRMO_DASH_PEAK_SPEED = 13.0f;

// A burst along a direction on top of the decaying velocity the character had when it began.
class SkirmoDashMove : public SkirmoMove {
public:
    // direction: a unit vector; initialVelocity: the ground velocity at the start, m/s;
    // peakSpeed: what the burst adds at its middle, m/s.
    SkirmoDashMove(const lumo::Vector2& direction, const lumo::Vector2& initialVelocity,
                   float peakSpeed = _SKIRMO_DASH_PEAK_SPEED);

    bool IsComplete() const override;
    // Depends only on the dash's own elapsed time: the frame, input and step are ignored, so
    // drag applied between steps does not slow a dash.
    SkirmoMoveFrame CalculateNewSituation(const SkirmoMoveFrame& frame,
                                          const lumo::Vector2& inputDirection,
                                          unsigned int timeStep_ms) override;

    // True in the middle part of the dash, when touching a walking character hurts it.
    bool IsLethal() const;

private:
    lumo::Vector2 direction;
    lumo::Vector2 initialVelocity;
    unsigned int duration_ms;
    float peakSpeed;
};

#endif
