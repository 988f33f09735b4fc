#ifndef TESTS_COMMON_PENDRATESTGAME_H
#define TESTS_COMMON_PENDRATESTGAME_H

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/tempfolder.h"
#include "common/testgame.h"
#include "lumo/gui/gui.h"
#include "lumo/gui/page.h"
#include "lumo/gui/widgets/view.h"
#include "pendragame.h"

// Makes a fresh temporary folder the working directory, with "res" linked to the repository's
// pictures and fonts, so that an application object reads and writes its "pendra.config" there.
// Restores the previous working directory and removes the folder on destruction.
class TemporaryWorkingFolder : public TempFolder {
public:
    // configText: the contents of "pendra.config" at start (no file when empty).
    explicit TemporaryWorkingFolder(const std::string& configText = "")
        : TempFolder("pendra_test"), previous(std::filesystem::current_path()) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::filesystem::create_directory_symlink(previous / "res", File("res"));
        std::filesystem::current_path(GetFolder());
        if (!configText.empty()) {
            std::ofstream("pendra.config") << configText;
        }
    }
    // Leaves the folder before the base class removes it.
    ~TemporaryWorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
    }

private:
    std::filesystem::path previous;
};

// The application object on the dummy video driver, in a temporary working directory; no vsync,
// 8 ms frames and 8 ms physics steps. Keys reach it as the event poll would pass them on.
class PendraTestGame : public TemporaryWorkingFolder, public PendraGame {
public:
    explicit PendraTestGame(const std::string& configText = "")
        : TemporaryWorkingFolder(configText), PendraGame(false, 8, 8) {}

    void PressKey(SDL_Keycode keycode) { ProcessKeyDownEvent(Keysym(keycode)); }
    void ReleaseKey(SDL_Keycode keycode) { ProcessKeyUpEvent(Keysym(keycode)); }
    // A key pressed for one physics step and released in the next.
    void TapKey(SDL_Keycode keycode) {
        PressKey(keycode);
        OnStepPhysicsTime();
        ReleaseKey(keycode);
        OnStepPhysicsTime();
    }

    // The mouse pointer, moved to window pixel (x, y) through the event poll; one physics step.
    void MovePointer(int x, int y) {
        SDL_Event event;
        SDL_zero(event);
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
        PollAndStep();
    }
    // The left button pressed and released at window pixel (x, y) within one event poll, then
    // two physics steps: the press, then the release.
    void ClickPointer(int x, int y) {
        PushSDLEvent(MakeLeftMouseButtonEvent(SDL_MOUSEBUTTONDOWN, x, y));
        PushSDLEvent(MakeLeftMouseButtonEvent(SDL_MOUSEBUTTONUP, x, y));
        PollAndStep();
        OnStepPhysicsTime();
    }
    // Queues a press and a release of the key for the next event poll.
    void PushKeyTap(SDL_Keycode keycode) {
        PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, keycode));
        PushSDLEvent(MakeKeyEvent(SDL_KEYUP, keycode));
    }
    // One event poll and one physics step, as the main loop runs them.
    void PollAndStep() {
        PollEvents();
        OnStepPhysicsTime();
        PostStepPhysicsTime();
    }

    // The ids on the Gui's page path, oldest first.
    std::vector<unsigned int> GetPagePathIds() const {
        std::vector<unsigned int> ids;
        for (const lumo::gui::PageSnapshot& snapshot : GetGui()->pagePath) {
            ids.push_back(snapshot.pageId);
        }
        return ids;
    }
    // The focussed leaf of the active page; the active page must exist.
    std::shared_ptr<lumo::gui::View> GetFocussedView() const {
        return GetGui()->GetActivePage()->GetRoot()->GetFocussedView();
    }

private:
    static SDL_Keysym Keysym(SDL_Keycode keycode) {
        SDL_Keysym keysym;
        SDL_zero(keysym);
        keysym.sym = keycode;
        return keysym;
    }
};

#endif
