#include "pendragame.h"

#include "minigame_skirmo/skirmo.h"

PendraGame::PendraGame(bool vsync, unsigned int graphicsTimeStep_ms,
                       unsigned int physicsTimeStep_ms)
    : lumo::Game("pendra.config", "Pendra!", vsync, graphicsTimeStep_ms, physicsTimeStep_ms) {
    SetInternalResolution(320, 180);
    CreateFont(1, "res/fonts/unifont.ttf", 16);
    CreateFont(2, "res/fonts/bav_reg/BAVARG__.TTF", 8);
    CreateFont(3, "res/fonts/katahdin/KatahdinRound.otf", 16);
    GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    skirmo = std::make_unique<SkirmoMinigame>(this);
}

PendraGame::~PendraGame() {
    // The minigame's sprites and render system go before the fonts and SDL.
    skirmo.reset();
    DeleteFont(1);
    DeleteFont(2);
    DeleteFont(3);
}

void PendraGame::OnStepPhysicsTime() {
    skirmo->StepPhysicsTime();
}

void PendraGame::OnStepGraphicsTime() {
    skirmo->StepGraphicsTime();
}

void PendraGame::OnWindowResized(unsigned int width, unsigned int height) {
    skirmo->OnWindowResized(width, height);
}
