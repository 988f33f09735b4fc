#ifndef PENDRASETTINGS_H
#define PENDRASETTINGS_H

#include "lumo/settings.h"

// The game's own settings, beside those the engine declares (lumo/enginesettings.h).

// Whether the arena pauses, opening the in-game menu, when the window loses the input focus;
// on by default.
extern const char* const _SETTING_PAUSE_WHEN_UNFOCUSED;
// Whether the arena shows the line of keys at its bottom; on by default.
extern const char* const _SETTING_KEY_HINTS;
// The defenders' level: "calm", "normal" (the default) or "fierce".
extern const char* const _SETTING_DIFFICULTY;

// Declares the game's settings in the game object's registry, once, before any of them is read.
// A new setting of the game is one more declaration here, and a row on a Settings page.
void DeclarePendraSettings(lumo::Settings& settings);

#endif
