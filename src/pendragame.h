#ifndef PENDRAGAME_H
#define PENDRAGAME_H

#include "lumo/game.h"

// The application: the window "Pendra!", the configuration "pendra.config", a 320 × 180
// internal picture, fonts 1 … 3 and the basic keyboard set.
class PendraGame : public lumo::Game {
public:
    // Times in milliseconds, passed to lumo::Game unchanged.
    PendraGame(bool vsync, unsigned int graphicsTimeStep_ms, unsigned int physicsTimeStep_ms);
    ~PendraGame() override;
};

#endif
