#ifndef TESTS_COMMON_TESTGAME_H
#define TESTS_COMMON_TESTGAME_H

#include <functional>
#include <string>

#include "common/tempfolder.h"
#include "lumo/game.h"

// Owns a fresh temporary folder (removed with it) holding the configuration file of a TestGame.
class TemporaryConfigFolder : public TempFolder {
public:
    // Writes configText into the folder's "test.config" unless it is empty.
    explicit TemporaryConfigFolder(const std::string& configText);

    std::string GetConfigPath() const { return File("test.config"); }
    // The configuration file as it is on disk now; empty when it does not exist.
    std::string ReadConfigFile() const;
};

// A real lumo::Game on SDL's dummy video driver (unless SDL_VIDEODRIVER names another), its
// configuration in a fresh temporary folder, counting its hook calls. One at a time per process.
class TestGame : public TemporaryConfigFolder, public lumo::Game {
public:
    // configText: the configuration file's contents at start (none when empty). Times in ms.
    explicit TestGame(const std::string& configText = "", unsigned int graphicsTimeStep_ms = 0,
                      unsigned int physicsTimeStep_ms = 8);

    void OnStepPhysicsTime() override;
    void OnPostStepPhysicsTime() override;
    void OnStepGraphicsTime() override;
    void OnWindowResized(unsigned int width, unsigned int height) override;

    int physicsSteps = 0;
    int postPhysicsSteps = 0;
    int graphicsSteps = 0;
    int windowResizes = 0;  // after construction
    unsigned int lastResizeWidth = 0;
    unsigned int lastResizeHeight = 0;
    // Called at the end of every graphics step, e.g. to end Run after some frames.
    std::function<void(TestGame&)> onGraphicsStep;
};

// Pushes an SDL event of the given type; the other fields are zero.
void PushSDLEvent(SDL_Event event);
SDL_Event MakeKeyEvent(Uint32 type, SDL_Keycode keycode, Uint8 repeat = 0);
SDL_Event MakeWindowSizeChangedEvent(int width, int height);
// A left mouse button going down (SDL_MOUSEBUTTONDOWN) or up at window pixel (x, y).
SDL_Event MakeLeftMouseButtonEvent(Uint32 type, int x, int y);

#endif
