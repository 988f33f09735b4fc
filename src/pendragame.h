#ifndef PENDRAGAME_H
#define PENDRAGAME_H

#include <memory>

#include "lumo/game.h"

class SkirmoMinigame;

// The application: the window "Pendra!", the configuration "pendra.config", a 320 × 180
// internal picture, fonts 1 … 3 and the basic keyboard set. It starts straight into the
// minigame.
class PendraGame : public lumo::Game {
public:
    // Times in milliseconds, passed to lumo::Game unchanged.
    PendraGame(bool vsync, unsigned int graphicsTimeStep_ms, unsigned int physicsTimeStep_ms);
    ~PendraGame() override;

    void OnStepPhysicsTime() override;
    void OnStepGraphicsTime() override;
    void OnWindowResized(unsigned int width, unsigned int height) override;

private:
    // The running minigame; owned.
    std::unique_ptr<SkirmoMinigame> skirmo;
};

#endif
