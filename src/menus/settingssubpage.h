#ifndef MENUS_SETTINGSSUBPAGE_H
#define MENUS_SETTINGSSUBPAGE_H

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lumo/gui/page.h"
#include "lumo/gui/widgets/button.h"
#include "lumo/gui/widgets/settingrow.h"
#include "lumo/gui/widgets/textbutton.h"

class PendraGame;

// Turns a setting's stored text ("80", "1") into what its row shows ("80%", "On").
using SettingText = std::function<std::string(const std::string& stored)>;

// "On" for "1", "Off" otherwise.
std::string OnOffText(const std::string& stored);

// A page of the Settings page: rows of settings, one under the other in the order they are
// added, then "Back". A change on a row is applied and saved at once. "Back" and the cancel
// button return to the Settings page. The panel is as high as its rows need, centred on the
// 320 × 180 picture; rows are compact (12 internal pixels), so that a dozen of them fit.
class SettingsSubPage : public lumo::gui::Page {
public:
    // Drops the root's subscriptions.
    ~SettingsSubPage() override;

    PendraGame* GetPendraGame();

    // Internal pixels: the size of each row before the panel's layout places it.
    static const lumo::SignedRectangle rowRectangle;

protected:
    // game and gui: not owned.
    SettingsSubPage(PendraGame* game, lumo::gui::Gui* gui, unsigned int pageId,
                    std::shared_ptr<lumo::gui::PageData> pageData);

    // A row for a declared setting of the game object's registry, offering the values that
    // lumo::gui::ListSettingValues lists, shown through text. A change stores and saves the new
    // value, then runs applied with its stored text (when given).
    std::shared_ptr<lumo::gui::SettingRow> AddSettingRow(
        const std::string& label, const std::string& key, const SettingText& text,
        std::function<void(const std::string& stored)> applied = nullptr);
    // A row of the given values; changed runs with the new position on every change, and must
    // apply and save it.
    std::shared_ptr<lumo::gui::SettingRow> AddRow(const std::string& label,
                                                  std::vector<std::string> values, size_t selected,
                                                  std::function<void(size_t)> changed);
    // A button of the page's row size that runs clicked on every click.
    std::shared_ptr<lumo::gui::TextButton> AddButton(const std::string& text,
                                                     std::function<void()> clicked);
    // Any other button, sized like rowRectangle; it gets the menus' sounds.
    void AddItem(const std::shared_ptr<lumo::gui::Button>& item);
    // Adds "Back", lays the rows out and shows them; once, at the end of the constructor.
    void ShowRows();

private:
    std::vector<std::shared_ptr<lumo::gui::Button>> items;
};

#endif
