/*
 * Sets up the configuration folder and the test game built on it, counts the game's hook calls,
 * and builds SDL input events for tests to push. TemporaryConfigFolder is listed as a base before
 * lumo::Game, so the folder exists, the dummy drivers are chosen and the configuration file is
 * written before Game's constructor is handed GetConfigPath.
 */
#include "common/testgame.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

TemporaryConfigFolder::TemporaryConfigFolder(const std::string& configText)
    : TempFolder("lumo_test") {
    // The fixture runs on the dummy driver unless a test asked for another one first.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!configText.empty()) {
        // With empty text no file is created at all, so a test can start the game with a missing
        // configuration file.
        std::ofstream(GetConfigPath()) << configText;
    }
}

std::string TemporaryConfigFolder::ReadConfigFile() const {
    std::ifstream file(GetConfigPath());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TestGame::TestGame(const std::string& configText, unsigned int graphicsTimeStep_ms,
                   unsigned int physicsTimeStep_ms)
    : TemporaryConfigFolder(configText),
      lumo::Game(GetConfigPath(), "Pendra test", false, graphicsTimeStep_ms, physicsTimeStep_ms) {}

void TestGame::OnStepPhysicsTime() {
    ++physicsSteps;
}

void TestGame::OnPostStepPhysicsTime() {
    ++postPhysicsSteps;
}

void TestGame::OnStepGraphicsTime() {
    ++graphicsSteps;
    // The hook is empty unless a test sets it, so it is checked before the call; it receives the
    // game itself, for example to stop it.
    if (onGraphicsStep) {
        onGraphicsStep(*this);
    }
}

// Only the latest size is kept; windowResizes tells how many came before it.
void TestGame::OnWindowResized(unsigned int width, unsigned int height) {
    ++windowResizes;
    lastResizeWidth = width;
    lastResizeHeight = height;
}

void PushSDLEvent(SDL_Event event) {
    SDL_PushEvent(&event);
}

SDL_Event MakeKeyEvent(Uint32 type, SDL_Keycode keycode, Uint8 repeat) {
    SDL_Event event;
    // SDL_zero clears every field, so the timestamp, window and scancode stay zero and only the
    // fields set below differ.
    SDL_zero(event);
    event.type = type;
    // Any type other than SDL_KEYDOWN counts as a release.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = keycode;
    return event;
}

SDL_Event MakeLeftMouseButtonEvent(Uint32 type, int x, int y) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    // As with keys, any type other than SDL_MOUSEBUTTONDOWN gives a released button.
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MakeWindowSizeChangedEvent(int width, int height) {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // For a size change SDL carries the new width in data1 and the height in data2.
    event.window.data1 = width;
    event.window.data2 = height;
    return event;
}
