/*
 * Holds the shared machinery of the settings sub-pages. A subclass's constructor adds rows and
 * buttons, which collect in items with the menus' sounds. It then calls ShowRows, which adds Back,
 * sizes a panel to the item count, moves the items into it and shows it. AddSettingRow builds on
 * AddRow: its callback writes the chosen stored text into the game's settings and saves the file
 * before any applied step runs. Every item shares rowRectangle, so the panel height follows from
 * the count alone.
 */
#include "menus/settingssubpage.h"

#include <utility>

#include "lumo/gui/gui.h"
#include "lumo/gui/settingvalues.h"
#include "lumo/gui/widgets/panel.h"
#include "menus/menupanel.h"
#include "menus/menustyle.h"
#include "pendragame.h"

namespace {

// The same x and width as the main menu panel, so every menu lines up horizontally.
const int32_t _PANEL_X = 70;
const int32_t _PANEL_WIDTH = 180;
const int32_t _PICTURE_HEIGHT = 180;

}  // namespace

const lumo::SignedRectangle SettingsSubPage::rowRectangle(0, 0, 176, 12);

std::string OnOffText(const std::string& stored) {
    return stored == "1" ? "On" : "Off";
}

SettingsSubPage::SettingsSubPage(PendraGame* game, lumo::gui::Gui* gui, unsigned int pageId,
                                 std::shared_ptr<lumo::gui::PageData> pageData)
    : Page(game, gui, pageId, std::move(pageData)) {}

SettingsSubPage::~SettingsSubPage() {
    gui->RemovePlayerEventSubscriptions(root);
}

PendraGame* SettingsSubPage::GetPendraGame() {
    return static_cast<PendraGame*>(game);
}

std::shared_ptr<lumo::gui::SettingRow> SettingsSubPage::AddSettingRow(
    const std::string& label, const std::string& key, const SettingText& text,
    std::function<void(const std::string& stored)> applied) {
    lumo::Settings* const settings = &game->GetSettings();
    // values.stored and shown are parallel, so a row position indexes both, and values.current is
    // the position of the current value.
    const lumo::gui::SettingValues values = lumo::gui::ListSettingValues(*settings, key);
    std::vector<std::string> shown;
    for (const std::string& stored : values.stored) {
        shown.push_back(text(stored));
    }
    return AddRow(label, shown, values.current,
                  [settings, key, stored = values.stored, applied](size_t position) {
                      settings->SetStoredText(key, stored[position]);
                      // The value is saved on every change, before applied runs, so the file
                      // already holds it when applied is called.
                      settings->SaveFile();
                      // applied is optional, and an empty function is skipped.
                      if (applied) {
                          applied(stored[position]);
                      }
                  });
}

std::shared_ptr<lumo::gui::SettingRow> SettingsSubPage::AddRow(
    const std::string& label, std::vector<std::string> values, size_t selected,
    std::function<void(size_t)> changed) {
    auto row = std::make_shared<lumo::gui::SettingRow>(game, gui, rowRectangle, label,
                                                       std::move(values), selected, _MENU_FONT_ID);
    row->changedSignal.connect(std::move(changed));
    AddItem(row);
    return row;
}

std::shared_ptr<lumo::gui::TextButton> SettingsSubPage::AddButton(const std::string& text,
                                                                  std::function<void()> clicked) {
    auto button =
        std::make_shared<lumo::gui::TextButton>(game, gui, rowRectangle, text, _MENU_FONT_ID);
    button->clickedSignal.connect(std::move(clicked));
    AddItem(button);
    return button;
}

void SettingsSubPage::AddItem(const std::shared_ptr<lumo::gui::Button>& item) {
    AddMenuSounds(GetPendraGame(), gui, item);
    items.push_back(item);
}

void SettingsSubPage::ShowRows() {
    PendraGame* const pendra = GetPendraGame();
    AddButton("Back", [pendra] { pendra->RequestTransition(TRANSITION_GO_BACK); });
    // Connected here, so each sub-page gets the cancel behaviour once, through its single ShowRows
    // call.
    root->cancelSignal.connect([pendra] { pendra->RequestTransition(TRANSITION_GO_BACK); });

    const lumo::gui::GuiStyle& style = gui->GetStyle();
    const auto count = static_cast<int32_t>(items.size());
    // The height is two margins, count row heights of 12 and one spacing between each pair of
    // rows. Three items give 2 × margin + 36 + 2 × spacing.
    const int32_t height =
        2 * style.margin + count * rowRectangle.size.y + (count - 1) * style.spacing;
    auto panel = std::make_shared<lumo::gui::Panel>(
        game, gui,
        lumo::SignedRectangle(_PANEL_X, (_PICTURE_HEIGHT - height) / 2, _PANEL_WIDTH, height));
    for (const std::shared_ptr<lumo::gui::Button>& item : items) {
        panel->AddView(item);
    }
    // The panel now holds the items, and emptying the page's list leaves the page no second
    // reference to them.
    items.clear();
    ShowMenuPanel(gui, root, panel);
}
