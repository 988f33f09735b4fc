/*
 * Runs a move's step through the subclass's CalculateNewSituation, then adds the step's length to
 * the move's elapsed time.
 */
#include "minigame_skirmo/skirmomove.h"

SkirmoMove::SkirmoMove(e_SkirmoMoveType type) : type(type) {}

SkirmoMoveFrame SkirmoMove::StepTime(const SkirmoMoveFrame& frame,
                                     const lumo::Vector2& inputDirection,
                                     unsigned int timeStep_ms) {
    SkirmoMoveFrame result = CalculateNewSituation(frame, inputDirection, timeStep_ms);
    elapsed_ms += timeStep_ms;
    return result;
}
