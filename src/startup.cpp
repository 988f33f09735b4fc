/*
 * Carries the parsed command line into a running game. The window size and display mode go first,
 * then pixel-perfect, which is written to the settings file, then muting, which touches only this
 * run's audio.
 */
#include "startup.h"

#include <SDL.h>

#include <cstdio>

#include "lumo/enginesettings.h"
#include "pendragame.h"

namespace {

void ApplyWindowOptions(PendraGame& game, const CommandLine& commandLine) {
    if (commandLine.width) {
        // Height is dereferenced whenever width is set, so the parser has to set both together.
        game.SetWindowed(*commandLine.width, *commandLine.height);
    }
    if (!commandLine.displayMode) {
        return;
    }
    const int display = *commandLine.displayMode;
    // A negative display asks for a window: fullscreen is only turned off here, never on.
    if (display < 0) {
        if (game.IsFullscreen()) {
            game.ToggleFullscreen();
        }
    } else if (display >= SDL_GetNumVideoDisplays()) {
        printf("fullscreen display %i not found, opening windowed\n", display);
    } else {
        game.SetFullscreen(static_cast<unsigned int>(display));
    }
}

}  // namespace

void ApplyCommandLineToGame(PendraGame& game, const CommandLine& commandLine) {
    ApplyWindowOptions(game, commandLine);
    if (commandLine.pixelPerfect) {
        // The arena reads the key when it starts, so the main menu's first game already uses it.
        game.GetSettings().SetOnOff(lumo::_SETTING_PIXELPERFECT, true);
        game.GetSettings().SaveFile();
    }
    if (commandLine.mute) {
        game.GetAudio()->SetMuted(true);
    }
}
