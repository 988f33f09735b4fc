/*
 * Pages, a factory and an input driver shared by the gui tests. TestPageFactory builds a
 * TestMenuPage or a TestSettingsPage from a snapshot. Each page builds a panel of buttons, focuses
 * its root, subscribes it, and removes that subscription when destroyed. TestPlayer feeds
 * ProcessInput consecutive inputs so the Gui sees presses and releases as edges. WithFont adds the
 * menu font for tests that draw text.
 */
#ifndef TESTS_LUMO_GUI_TESTPAGES_H
#define TESTS_LUMO_GUI_TESTPAGES_H

#include <cstdio>
#include <memory>
#include <vector>

#include "common/testgame.h"
#include "lumo/game.h"
#include "lumo/gui/gui.h"
#include "lumo/gui/guistyle.h"
#include "lumo/gui/page.h"
#include "lumo/gui/pagefactory.h"
#include "lumo/gui/testpixels.h"
#include "lumo/gui/widgets/button.h"
#include "lumo/gui/widgets/panel.h"
#include "lumo/input.h"
#include "menus/menustyle.h"

enum TestPageId : unsigned int {
    TEST_PAGE_MENU = 0,
    TEST_PAGE_SETTINGS = 1,
};

// Built like the application's menus: one panel of 176 × 17 buttons at (70, 30, 180, 120),
// focussed, its root subscribed for player 0.
class TestPanelPage : public lumo::gui::Page {
public:
    // Ownership runs from root to panel to buttons; the page keeps only weak pointers to the
    // buttons.
    TestPanelPage(lumo::Game* game, lumo::gui::Gui* gui, unsigned int pageId,
                  std::shared_ptr<lumo::gui::PageData> pageData, unsigned int buttonCount)
        : Page(game, gui, pageId, std::move(pageData)) {
        auto panel =
            std::make_shared<lumo::gui::Panel>(game, gui, lumo::SignedRectangle(70, 30, 180, 120));
        for (unsigned int i = 0; i < buttonCount; ++i) {
            auto button = std::make_shared<lumo::gui::Button>(game, gui,
                                                              lumo::SignedRectangle(0, 0, 176, 17));
            buttons.push_back(button);
            panel->AddView(button);
        }
        // Stacks the buttons with the Gui style's margin and spacing before the panel is added to
        // the root.
        panel->LayoutVertically();
        root->AddView(panel);
        // Focusing the root selects the panel's first button.
        root->Focus();
        gui->SubscribeToPlayerEvent(lumo::gui::ViewPlayerEvent(
            root, lumo::gui::PlayerEvent(0, lumo::gui::EVENT_WINDOWING)));
    }

    // The printed line marks when a page dies, and the gui tests compare it against the order of
    // other output.
    ~TestPanelPage() override {
        printf("end of test page rip!\n");
        gui->RemovePlayerEventSubscriptions(root);
    }

    std::shared_ptr<lumo::gui::Button> GetButton(unsigned int index) const {
        // Returns null once the button is gone.
        return buttons[index].lock();
    }
    const lumo::gui::PageSnapshot& GetSnapshot() const { return snapshot; }

private:
    std::vector<std::weak_ptr<lumo::gui::Button>> buttons;
};

// Three buttons; the first opens the settings page, as the main menu's "Settings" does.
class TestMenuPage : public TestPanelPage {
public:
    TestMenuPage(lumo::Game* game, lumo::gui::Gui* gui,
                 std::shared_ptr<lumo::gui::PageData> pageData)
        : TestPanelPage(game, gui, TEST_PAGE_MENU, std::move(pageData), 3) {
        GetButton(0)->clickedSignal.connect([this] { GoSettingsPage(); });
    }

    void GoSettingsPage() {
        printf("x\n");
        // Builds the settings page, which records its snapshot and subscribes, then makes it
        // active. The gui tests show this page is destroyed inside SetActivePage, so only the
        // print follows.
        gui->SetActivePage(gui->pageFactory->CreatePage(TEST_PAGE_SETTINGS));
        printf("y\n");
    }
};

// A first button without action and a second that goes back.
class TestSettingsPage : public TestPanelPage {
public:
    TestSettingsPage(lumo::Game* game, lumo::gui::Gui* gui,
                     std::shared_ptr<lumo::gui::PageData> pageData)
        : TestPanelPage(game, gui, TEST_PAGE_SETTINGS, std::move(pageData), 2) {
        GetButton(1)->clickedSignal.connect([this] { GoBack(); });
    }
};

class TestPageFactory : public lumo::gui::PageFactory {
public:
    explicit TestPageFactory(lumo::Game* game) : game(game) {}

    std::shared_ptr<lumo::gui::Page> OnCreatePage(
        const lumo::gui::PageSnapshot& snapshot) override {
        switch (snapshot.pageId) {
            case TEST_PAGE_MENU:
                // The Gui pointer here is the one the Gui set on the factory while it was
                // constructed.
                return std::make_shared<TestMenuPage>(game, gui, snapshot.pageData);
            case TEST_PAGE_SETTINGS:
                return std::make_shared<TestSettingsPage>(game, gui, snapshot.pageData);
            default:
                // Unknown ids build no page.
                return nullptr;
        }
    }

    lumo::gui::Gui* GetGui() const { return gui; }

private:
    lumo::Game* game;
};

// Feeds a Gui one physics step at a time for player 0, as the application does.
class TestPlayer {
public:
    explicit TestPlayer(lumo::gui::Gui& gui) : gui(gui) {}

    // Passing the previous step's input lets the Gui find edges. A dy of 1 pushes the left stick.
    void Step(bool confirm, float dy = 0.0f) {
        lumo::Input current;
        current.buttons[current.confirmButton] = confirm;
        current.leftStickDirection = lumo::Vector2(0.0f, dy);
        gui.ProcessInput(0, current, previous);
        previous = current;
    }
    // Press, then release: one click on the focussed button.
    void Click() {
        Step(true);
        Step(false);
    }
    // The stick is pushed and then let go, so the selection moves down once.
    void Down() {
        Step(false, 1.0f);
        Step(false);
    }

private:
    lumo::gui::Gui& gui;
    lumo::Input previous;
};

// The menus' font (as id _MENU_FONT_ID), resolution and style on a TestGame at 2 context pixels
// per internal pixel, the renderer cleared to black.
struct WithFont {
    // The font is deleted again in the destructor, since each fixture creates it.
    WithFont() {
        game.SetInternalResolution(320, 180);
        game.CreateFont(_MENU_FONT_ID, "res/fonts/bav_reg/BAVARG__.TTF", 8);
        ClearToBlack(game.GetSDLRenderer());
    }
    ~WithFont() { game.DeleteFont(_MENU_FONT_ID); }

    TestGame game;
    TestPageFactory factory{&game};
    lumo::gui::Gui gui{&game, &factory, MakeMenuStyle()};
};

#endif
