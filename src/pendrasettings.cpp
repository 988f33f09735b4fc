#include "pendrasettings.h"

const char* const _SETTING_PAUSE_WHEN_UNFOCUSED = "gameplay_pausewhenunfocused";
const char* const _SETTING_KEY_HINTS = "gameplay_keyhints";

void DeclarePendraSettings(lumo::Settings& settings) {
    settings.Declare(lumo::OnOffSetting(_SETTING_PAUSE_WHEN_UNFOCUSED, true));
    settings.Declare(lumo::OnOffSetting(_SETTING_KEY_HINTS, true));
}
