#ifndef LUMO_ENGINESETTINGS_H
#define LUMO_ENGINESETTINGS_H

#include "lumo/settings.h"

namespace lumo {

/// The window's size, context pixels, when the settings name none that can be used.
const int _DEFAULT_WINDOW_WIDTH = 640;
/// See _DEFAULT_WINDOW_WIDTH.
const int _DEFAULT_WINDOW_HEIGHT = 360;

/// Last window width in context pixels while not fullscreen; 640 by default.
extern const char* const _SETTING_WINDOW_WIDTH;
/// Last window height in context pixels while not fullscreen; 360 by default.
extern const char* const _SETTING_WINDOW_HEIGHT;
/// The display shown fullscreen, or -1 for a window (the default).
extern const char* const _SETTING_FULLSCREEN_DISPLAY;
/// Whether the renderer waits for the display between frames; on by default.
extern const char* const _SETTING_VSYNC;
/// Whether the world's render system composes the arena at the internal resolution and scales
/// it up by a whole factor; off by default.
extern const char* const _SETTING_PIXELPERFECT;
/// Sound volume in percent, 0 … 100 in steps of 10 for a row; 80 by default.
extern const char* const _SETTING_AUDIO_VOLUME;
/// What drives player 0 beside the keyboard: 0 the keyboard alone, n controller slot n − 1.
extern const char* const _SETTING_SELECTED_CONTROLLER;
/// Whether player 0's controller rumbles; on by default.
extern const char* const _SETTING_RUMBLE;

/// Declares the settings above, the engine's own; the game object does it before any read.
void DeclareEngineSettings(Settings& settings);

}  // namespace lumo

#endif
