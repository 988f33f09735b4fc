/*
 * Builds the Display page's four rows and the window sizes it offers. The mode, window-size and
 * vsync rows act through the game object's own calls, while the arena row goes through
 * AddSettingRow, which stores and saves the value. The sizes come from ListWindowSizes, fed the
 * display's size, the internal picture size and the current windowed size. The size row's callback
 * keeps the same list, so each position maps back to its size. A size choice resets the mode row
 * to "Window" through a weak pointer, and ShowRows must run after every row is added.
 */
#include "menus/displaysettingspage.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lumo/enginesettings.h"
#include "menus/pagefactory.h"
#include "pendragame.h"

namespace {

// The order is the mode row's positions: 0 is windowed and 1 fullscreen, which the constructor's
// selected value and callback rely on.
const char* const _MODES[] = {"Window", "Fullscreen"};

std::string SizeText(const lumo::Coordinate& size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

// The display the window is on, in screen pixels.
lumo::Coordinate GetDisplaySize(const PendraGame& game) {
    // A negative index means SDL could not tell the window's display, so display 0 is asked
    // instead.
    const int display = SDL_GetWindowDisplayIndex(game.GetSDLWindow());
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) {
        // If no bounds can be read, the current windowed size stands in for the display, so the
        // size list is built around it.
        return game.GetWindowedSize();
    }
    return lumo::Coordinate(static_cast<uint32_t>(bounds.w), static_cast<uint32_t>(bounds.h));
}

std::vector<std::string> ListSizeTexts(const std::vector<lumo::Coordinate>& sizes) {
    std::vector<std::string> texts;
    for (const lumo::Coordinate& size : sizes) {
        texts.push_back(SizeText(size));
    }
    return texts;
}

size_t FindSize(const std::vector<lumo::Coordinate>& sizes, const lumo::Coordinate& size) {
    // Gives sizes.size() when size is missing. The constructor passes the windowed size that
    // ListWindowSizes received as current and inserts when missing, so the position found lies
    // inside the list.
    return static_cast<size_t>(std::find(sizes.begin(), sizes.end(), size) - sizes.begin());
}

}  // namespace

std::vector<lumo::Coordinate> ListWindowSizes(const lumo::Coordinate& display,
                                              const lumo::Coordinate& picture,
                                              const lumo::Coordinate& current) {
    std::vector<lumo::Coordinate> sizes;
    // Whole multiples start at factor 2, and the loop stops at the first factor whose width or
    // height exceeds the display. With a 1920 × 1080 display and a 320 × 180 picture, factors 2 to
    // 6 give 640 × 360 up to 1920 × 1080, and factor 7 (2240 wide) ends it.
    for (uint32_t factor = 2; picture.x * factor <= display.x && picture.y * factor <= display.y;
         ++factor) {
        sizes.emplace_back(picture.x * factor, picture.y * factor);
    }
    if (sizes.empty()) {
        sizes.push_back(picture);
    }
    if (std::find(sizes.begin(), sizes.end(), current) == sizes.end()) {
        // The generated sizes grow in both width and height, so inserting current before the first
        // size that is wider, or as wide and taller, keeps the list ordered. When no size
        // qualifies, find_if returns end and current goes last. In the example above, 1000 × 600
        // lands between 960 × 540 and 1280 × 720.
        const auto place = std::find_if(sizes.begin(), sizes.end(), [&current](const auto& size) {
            return size.x > current.x || (size.x == current.x && size.y > current.y);
        });
        sizes.insert(place, current);
    }
    return sizes;
}

DisplaySettingsPage::DisplaySettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                                         std::shared_ptr<lumo::gui::PageData> pageData)
    : SettingsSubPage(game, gui, PAGE_SETTINGS_DISPLAY, std::move(pageData)) {
    auto mode = AddRow("Mode", {_MODES[0], _MODES[1]}, game->IsFullscreen() ? 1 : 0,
                       [game](size_t fullscreen) {
                           // ToggleFullscreen flips the state, so it is called only when the
                           // chosen position differs from the current state. Choosing the mode
                           // already in force does nothing.
                           if ((fullscreen == 1) != game->IsFullscreen()) {
                               game->ToggleFullscreen();
                           }
                       });
    const std::vector<lumo::Coordinate> sizes =
        ListWindowSizes(GetDisplaySize(*game),
                        lumo::Coordinate(game->GetInternalWidth(), game->GetInternalHeight()),
                        game->GetWindowedSize());
    // A new size is a window of that size, so the mode row shows "Window" again.
    std::weak_ptr<lumo::gui::SettingRow> modeRow = mode;
    // sizes is copied into the callback, so each position indexes the same list the row shows
    // after the constructor has returned.
    AddRow("Window size", ListSizeTexts(sizes), FindSize(sizes, game->GetWindowedSize()),
           [game, sizes, modeRow](size_t position) {
               game->SetWindowed(sizes[position].x, sizes[position].y);
               // When the mode row no longer exists, only the size is applied.
               if (auto row = modeRow.lock()) {
                   row->SetValues({_MODES[0], _MODES[1]}, 0);
               }
           });
    AddRow("Vsync", {"Off", "On"}, game->GetSettings().GetOnOff(lumo::_SETTING_VSYNC) ? 1 : 0,
           [game](size_t on) { game->SetVSync(on == 1); });
    // The arena row has no applied callback, so a change is only stored and saved. A stored "1"
    // shows as pixel-perfect and any other text as smooth.
    AddSettingRow("Arena", lumo::_SETTING_PIXELPERFECT, [](const std::string& stored) {
        return stored == "1" ? "Pixel-perfect" : "Smooth";
    });
    ShowRows();
}
