#include "pendragame.h"

PendraGame::PendraGame(bool vsync, unsigned int graphicsTimeStep_ms,
                       unsigned int physicsTimeStep_ms)
    : lumo::Game("pendra.config", "Pendra!", vsync, graphicsTimeStep_ms, physicsTimeStep_ms) {
    SetInternalResolution(320, 180);
    CreateFont(1, "res/fonts/unifont.ttf", 16);
    CreateFont(2, "res/fonts/bav_reg/BAVARG__.TTF", 8);
    CreateFont(3, "res/fonts/katahdin/KatahdinRound.otf", 16);
    GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
}

PendraGame::~PendraGame() {
    DeleteFont(1);
    DeleteFont(2);
    DeleteFont(3);
}
