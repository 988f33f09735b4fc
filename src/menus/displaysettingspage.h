#ifndef MENUS_DISPLAYSETTINGSPAGE_H
#define MENUS_DISPLAYSETTINGSPAGE_H

#include <memory>
#include <vector>

#include "lumo/coordinate.h"

#include "menus/settingssubpage.h"

// The Display page: "Mode" (Window, Fullscreen), "Window size" (the whole multiples of the
// 320 × 180 picture that fit the display), "Vsync" (On, Off) and "Arena" (Smooth, Pixel-perfect).
class DisplaySettingsPage : public SettingsSubPage {
public:
    // game and gui: not owned. Subscribes the page's root for player 0.
    DisplaySettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                        std::shared_ptr<lumo::gui::PageData> pageData);
};

// The window sizes the page offers: the whole multiples of the picture, from twice its size, that
// fit the display (the picture's own size when none does), with the current size in its place
// when it is none of them. Pixels.
std::vector<lumo::Coordinate> ListWindowSizes(const lumo::Coordinate& display,
                                              const lumo::Coordinate& picture,
                                              const lumo::Coordinate& current);

#endif
