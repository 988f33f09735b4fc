/*
 * Registers the game's settings with their defaults. The difficulty is stored as a level's name
 * from GetDifficultyName, not as its number.
 */
#include "pendrasettings.h"

#include "minigame_skirmo/skirmodifficulty.h"

const char* const _SETTING_PAUSE_WHEN_UNFOCUSED = "gameplay_pausewhenunfocused";
const char* const _SETTING_KEY_HINTS = "gameplay_keyhints";
const char* const _SETTING_DIFFICULTY = "gameplay_difficulty";

void DeclarePendraSettings(lumo::Settings& settings) {
    settings.Declare(lumo::OnOffSetting(_SETTING_PAUSE_WHEN_UNFOCUSED, true));
    settings.Declare(lumo::OnOffSetting(_SETTING_KEY_HINTS, true));
    // The default is the normal level's name, the middle one of the three choices offered.
    settings.Declare(lumo::ChoiceSetting(
        _SETTING_DIFFICULTY, GetDifficultyName(DIFFICULTY_NORMAL),
        {GetDifficultyName(DIFFICULTY_CALM), GetDifficultyName(DIFFICULTY_NORMAL),
         GetDifficultyName(DIFFICULTY_FIERCE)}));
}
