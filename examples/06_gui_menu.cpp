// 06 · A menu page with the Gui: a panel of three buttons. The arrow keys move the focus, Return
// clicks, and so does the mouse, Escape leaves; "Lighter" and "Darker" change the background,
// "Quit" ends the program. The font is DejaVu Sans from Debian's fonts-dejavu-core. Usage:
// 06_gui_menu [FRAMES]   (with FRAMES it ends by itself after that many frames)
#include <lumo/game.h>
#include <lumo/gui/gui.h>
#include <lumo/gui/page.h>
#include <lumo/gui/pagefactory.h>
#include <lumo/gui/widgets/panel.h>
#include <lumo/gui/widgets/root.h>
#include <lumo/gui/widgets/textbutton.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
const char* const _FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const unsigned int _FONT_ID = 0;
const unsigned int _PLAYER = 0;  // the keyboard (and the mouse)
}  // namespace

class MenuExample;

// The page: what it shows and what each button does. The page factory builds it.
class MenuPage : public lumo::gui::Page {
public:
    MenuPage(MenuExample* game, lumo::gui::Gui* gui, std::shared_ptr<lumo::gui::PageData> pageData);
    ~MenuPage() override { gui->RemovePlayerEventSubscriptions(root); }

private:
    std::shared_ptr<lumo::gui::TextButton> AddButton(const std::string& text);

    std::shared_ptr<lumo::gui::Panel> panel;
};

class MenuPageFactory : public lumo::gui::PageFactory {
public:
    explicit MenuPageFactory(MenuExample* game) : game(game) {}
    std::shared_ptr<lumo::gui::Page> OnCreatePage(
        const lumo::gui::PageSnapshot& snapshot) override {
        return std::make_shared<MenuPage>(game, gui, snapshot.pageData);
    }

private:
    MenuExample* game;
};

class MenuExample : public lumo::Game {
public:
    explicit MenuExample(unsigned int frames)
        : lumo::Game("example.config", "06 gui menu", true, 8, 8, false),
          factory(this),
          framesLeft(frames) {
        SetInternalResolution(320, 180);
        GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
        CreateFont(_FONT_ID, _FONT, 10);
        gui = std::make_unique<lumo::gui::Gui>(this, &factory, MakeStyle());
        gui->SetActivePage(factory.CreatePage(0));
    }
    ~MenuExample() override {
        gui.reset();  // the page's buttons hold their text rendered with the font
        DeleteFont(_FONT_ID);
    }

    // Colours of panels, buttons and text: red, green, blue, 0 … 1.
    static lumo::gui::GuiStyle MakeStyle() {
        lumo::gui::GuiStyle style;
        style.panelColors = {{0.2f, 0.2f, 0.3f}, {}, {0.4f, 0.4f, 0.5f}, {0.1f, 0.1f, 0.15f}};
        style.buttonIdleColors = {{0.3f, 0.3f, 0.45f}, {}, {0.5f, 0.5f, 0.6f}, {0.1f, 0.1f, 0.2f}};
        style.buttonFocussedColors = {
            {0.9f, 0.5f, 0.2f}, {}, {1.0f, 0.7f, 0.4f}, {0.5f, 0.2f, 0.1f}};
        style.buttonPressedColors = {
            {1.0f, 0.8f, 0.4f}, {}, {1.0f, 0.9f, 0.6f}, {1.0f, 0.9f, 0.6f}};
        style.textColor = {1.0f, 1.0f, 1.0f};
        return style;
    }

    void ChangeBackground(int step) { background = std::clamp(background + step, 0, 200); }

    // Update: the Gui turns the change of input since the step before into focus moves and clicks;
    // the game object keeps the input as it was then.
    void OnStepPhysicsTime() override {
        const lumo::InputChange input = TakeInput(_PLAYER);
        gui->ProcessInput(_PLAYER, input.current, input.previous);
        const lumo::PointerChange pointer = TakePointerInput();
        gui->ProcessPointer(_PLAYER, pointer.current, pointer.previous);
    }

    // Draw: the background, then the page.
    void OnStepGraphicsTime() override {
        const Uint8 level = static_cast<Uint8>(background);
        SDL_SetRenderDrawColor(GetSDLRenderer(), level / 2, level / 2, level, 255);
        SDL_RenderFillRect(GetSDLRenderer(), nullptr);
        gui->Draw();
        if (framesLeft > 0 && --framesLeft == 0) {
            TriggerExitEvent();
        }
    }

private:
    MenuPageFactory factory;  // outlives the Gui, which holds pages it built
    std::unique_ptr<lumo::gui::Gui> gui;
    int background = 80;      // brightness, 0 … 200
    unsigned int framesLeft;  // 0: until the window is closed or F12
};

MenuPage::MenuPage(MenuExample* game, lumo::gui::Gui* gui,
                   std::shared_ptr<lumo::gui::PageData> pageData)
    : Page(game, gui, 0, std::move(pageData)),
      panel(
          std::make_shared<lumo::gui::Panel>(game, gui, lumo::SignedRectangle(100, 50, 120, 68))) {
    AddButton("Lighter")->clickedSignal.connect([game] { game->ChangeBackground(40); });
    AddButton("Darker")->clickedSignal.connect([game] { game->ChangeBackground(-40); });
    AddButton("Quit")->clickedSignal.connect([game] { game->TriggerExitEvent(); });
    root->cancelSignal.connect([game] { game->TriggerExitEvent(); });  // Escape
    panel->LayoutVertically();
    root->AddView(panel);
    root->Focus();
    gui->SubscribeToPlayerEvent(lumo::gui::ViewPlayerEvent(
        root, lumo::gui::PlayerEvent(_PLAYER, lumo::gui::EVENT_WINDOWING)));
}

std::shared_ptr<lumo::gui::TextButton> MenuPage::AddButton(const std::string& text) {
    auto button = std::make_shared<lumo::gui::TextButton>(
        game, gui, lumo::SignedRectangle(0, 0, 116, 20), text, _FONT_ID);
    panel->AddView(button);
    return button;
}

int main(int argc, char* argv[]) {
    MenuExample example(argc > 1 ? static_cast<unsigned int>(std::atoi(argv[1])) : 0);
    example.Run();
    return 0;
}
