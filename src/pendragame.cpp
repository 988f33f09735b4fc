#include "pendragame.h"

#include "lumo/gui/gui.h"
#include "lumo/gui/page.h"
#include "lumo/resourcefolder.h"
#include "menus/menustyle.h"
#include "menus/pagefactory.h"
#include "minigame_skirmo/skirmo.h"

const char* const _PENDRA_CONFIG_FILE = "pendra.config";
const char* const _PENDRA_RESOURCE_PROBE = "fonts/unifont.ttf";

namespace {

const char* const _SELECTED_CONTROLLER_KEY = "input_player0_selectedcontroller";
const unsigned int _MENU_PLAYER = 0;

}  // namespace

unsigned int GetSelectedControllerPlayer(int configured, unsigned int numJoyControllers) {
    if (configured <= 0 || static_cast<unsigned int>(configured) > numJoyControllers) {
        return 0;
    }
    return static_cast<unsigned int>(configured);
}

PendraGame::PendraGame(bool vsync, unsigned int graphicsTimeStep_ms,
                       unsigned int physicsTimeStep_ms, const std::string& configPath)
    : lumo::Game(configPath, "Pendra!", vsync, graphicsTimeStep_ms, physicsTimeStep_ms) {
    SetWindowIcon(lumo::ResourcePath("icons/pendra_64.png"));
    SetInternalResolution(320, 180);
    CreateFont(1, lumo::ResourcePath(_PENDRA_RESOURCE_PROBE), 16);
    CreateFont(_MENU_FONT_ID, lumo::ResourcePath("fonts/bav_reg/BAVARG__.TTF"), 8);
    CreateFont(3, lumo::ResourcePath("fonts/katahdin/KatahdinRound.otf"), 16);
    GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    pageFactory = std::make_unique<PendraPageFactory>(this);
    gui = std::make_unique<lumo::gui::Gui>(this, pageFactory.get(), MakeMenuStyle());
    StartMainMenu();
}

PendraGame::~PendraGame() {
    // The minigame's sprites and the pages' text sprites go before the fonts and SDL; the pages
    // leave the Gui before the factory that built them.
    StopCurrentState();
    gui.reset();
    pageFactory.reset();
    DeleteFont(1);
    DeleteFont(_MENU_FONT_ID);
    DeleteFont(3);
}

void PendraGame::StartMainMenu() {
    gui->SetActivePage(pageFactory->CreatePage(PAGE_MAIN_MENU));
    currentState = STATE_MAINMENU;
}

void PendraGame::StartSkirmo() {
    skirmo = std::make_unique<SkirmoMinigame>(this);
    // The first slot deletes the minigame while it raises the signal: the emission keeps its own
    // copy of the slot list, so the second slot still runs, and the minigame touches nothing of
    // itself after raising it.
    skirmo->stopSignal.connect([this] { StopCurrentState(); });
    skirmo->stopSignal.connect([this] { StartMainMenu(); });
    currentState = STATE_SKIRMO;
}

void PendraGame::StopSkirmo() {
    skirmo.reset();
}

void PendraGame::StopCurrentState() {
    if (currentState == STATE_SKIRMO) {
        StopSkirmo();
    }
    currentState = STATE_NONE;
}

void PendraGame::OnStepPhysicsTime() {
    if (currentState == STATE_SKIRMO) {
        skirmo->StepPhysicsTime();
    }
    const lumo::Input input = GetPlayer0Input();
    gui->ProcessInput(_MENU_PLAYER, input, previousInput);
    previousInput = input;
}

void PendraGame::OnStepGraphicsTime() {
    if (currentState == STATE_SKIRMO) {
        skirmo->StepGraphicsTime();
    }
    gui->Draw();
}

void PendraGame::OnWindowResized(unsigned int width, unsigned int height) {
    if (currentState == STATE_SKIRMO) {
        skirmo->OnWindowResized(width, height);
    }
}

lumo::Input PendraGame::GetPlayer0Input() const {
    const unsigned int selected = GetSelectedControllerPlayer(
        GetConfiguration_const()->GetInt(_SELECTED_CONTROLLER_KEY, 0), GetNumJoyControllers());
    lumo::Input input = GetInput(selected);
    if (selected != 0) {
        input.CombineWith(GetInput(0));
    }
    return input;
}

lumo::gui::Gui* PendraGame::GetGui() const {
    return gui.get();
}

SkirmoMinigame* PendraGame::GetSkirmo() const {
    return skirmo.get();
}

e_PendraGameState PendraGame::GetCurrentState() const {
    return currentState;
}
