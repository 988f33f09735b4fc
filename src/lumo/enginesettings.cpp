#include "lumo/enginesettings.h"

#include <climits>

#include "lumo/windowsize.h"

namespace lumo {

const char* const _SETTING_WINDOW_WIDTH = "graphics_resolution_custom_width";
const char* const _SETTING_WINDOW_HEIGHT = "graphics_resolution_custom_height";
const char* const _SETTING_FULLSCREEN_DISPLAY = "graphics_resolution_fullscreendisplay";
const char* const _SETTING_VSYNC = "graphics_vsync";
const char* const _SETTING_PIXELPERFECT = "graphics_pixelperfect";
const char* const _SETTING_AUDIO_VOLUME = "audio_volume";
const char* const _SETTING_SELECTED_CONTROLLER = "input_player0_selectedcontroller";
const char* const _SETTING_RUMBLE = "input_player0_rumble";

namespace {

// A window size the file holds outside SDL's limits is not used at all: the window code falls
// back to the default size as a whole.
SettingDeclaration WindowExtentSetting(const char* key, int defaultValue) {
    SettingDeclaration declaration = NumberSetting(key, defaultValue, 1, _MAX_WINDOW_EXTENT);
    declaration.clampsIntoRange = false;
    return declaration;
}

}  // namespace

void DeclareEngineSettings(Settings& settings) {
    settings.Declare(WindowExtentSetting(_SETTING_WINDOW_WIDTH, _DEFAULT_WINDOW_WIDTH));
    settings.Declare(WindowExtentSetting(_SETTING_WINDOW_HEIGHT, _DEFAULT_WINDOW_HEIGHT));
    // Any display number is taken here; the window code checks that the display is connected.
    settings.Declare(NumberSetting(_SETTING_FULLSCREEN_DISPLAY, -1, INT_MIN, INT_MAX));
    settings.Declare(OnOffSetting(_SETTING_VSYNC, true));
    SettingDeclaration pixelPerfect = OnOffSetting(_SETTING_PIXELPERFECT, false);
    pixelPerfect.fallbackNote = "drawing at window resolution";
    settings.Declare(pixelPerfect);
    settings.Declare(NumberSetting(_SETTING_AUDIO_VOLUME, 80, 0, 100, 10));
    settings.Declare(NumberSetting(_SETTING_SELECTED_CONTROLLER, 0, 0, 255));
    settings.Declare(OnOffSetting(_SETTING_RUMBLE, true));
}

}  // namespace lumo
