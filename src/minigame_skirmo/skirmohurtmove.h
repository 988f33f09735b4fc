#ifndef MINIGAME_SKIRMO_SKIRMOHURTMOVE_H
#define MINIGAME_SKIRMO_SKIRMOHURTMOVE_H

#include "minigame_skirmo/skirmomove.h"

// The knock-back after a hit: a fading slide away from the hitter, facing it.
class SkirmoHurtMove : public SkirmoMove {
public:
    // direction: a unit vector pointing away from the hitter.
    explicit SkirmoHurtMove(const lumo::Vector2& direction);

    bool IsComplete() const override;
    // Replaces the incoming velocity; the input direction is ignored.
    SkirmoMoveFrame CalculateNewSituation(const SkirmoMoveFrame& frame,
                                          const lumo::Vector2& inputDirection,
                                          unsigned int timeStep_ms) override;

private:
    unsigned int duration_ms;
    lumo::Vector2 direction;
};

#endif
