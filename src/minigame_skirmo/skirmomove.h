#ifndef MINIGAME_SKIRMO_SKIRMOMOVE_H
#define MINIGAME_SKIRMO_SKIRMOMOVE_H

#include "lumo/vector2.h"

enum e_SkirmoMoveType { MOVE_WALK = 0, MOVE_DASH = 1, MOVE_HURT = 2 };

// The part of a character's state that a move reads and writes.
struct SkirmoMoveFrame {
    lumo::Vector2 velocity;  // ground velocity, m/s
    float angle = 0.0f;      // facing angle, radians
};

// A rule that sets a character's velocity and facing while it is active. Moves know nothing of
// the character or the world: the result depends only on their parameters, their own elapsed
// time and the frame they are given.
class SkirmoMove {
public:
    explicit SkirmoMove(e_SkirmoMoveType type);
    virtual ~SkirmoMove() = default;

    virtual bool IsComplete() const = 0;
    // timeStep_ms: the length of the physics step being computed.
    virtual SkirmoMoveFrame CalculateNewSituation(const SkirmoMoveFrame& frame,
                                                  const lumo::Vector2& inputDirection,
                                                  unsigned int timeStep_ms) = 0;

    // Computes the step with the elapsed time as it stood before it, then counts the step.
    SkirmoMoveFrame StepTime(const SkirmoMoveFrame& frame, const lumo::Vector2& inputDirection,
                             unsigned int timeStep_ms);

    e_SkirmoMoveType GetType() const { return type; }
    // Physics time the move has run, in ms.
    unsigned int GetElapsed_ms() const { return elapsed_ms; }

private:
    e_SkirmoMoveType type;
    unsigned int elapsed_ms = 0;
};

#endif
