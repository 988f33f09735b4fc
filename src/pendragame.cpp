#include "pendragame.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "lumo/enginesettings.h"
#include "lumo/gui/gui.h"
#include "lumo/gui/page.h"
#include "lumo/resourcefolder.h"
#include "menus/mainmenupage.h"
#include "menus/menustyle.h"
#include "menus/pagefactory.h"
#include "menus/skirmoingamemenupage.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmorecords.h"
#include "pendrapicture.h"
#include "pendrasettings.h"

const char* const _PENDRA_CONFIG_FILE = "pendra.config";
const char* const _PENDRA_RECORDS_FILE = "pendra.records";
const char* const _PENDRA_RESOURCE_PROBE = "fonts/unifont.ttf";

namespace {

const unsigned int _MENU_PLAYER = 0;

// Resource paths of the sounds, by e_PendraSound.
const char* const _SOUND_FILES[] = {
    "sfx/dash.wav",       "sfx/hit.wav",        "sfx/round_won.wav",
    "sfx/round_lost.wav", "sfx/menu_focus.wav", "sfx/menu_press.wav",
};

// Each action's setting and its key or button before the player changes it, in e_PendraAction
// order. These are the keys and buttons the game has always had.
const struct {
    const char* settingKey;
    lumo::e_BindingDevice device;
    int defaultCode;
} _BINDING_DEFAULTS[] = {
    {"input_key_dash", lumo::BINDING_KEY, SDLK_s},
    {"input_key_pause", lumo::BINDING_KEY, SDLK_ESCAPE},
    {"input_key_up", lumo::BINDING_KEY, SDLK_UP},
    {"input_key_down", lumo::BINDING_KEY, SDLK_DOWN},
    {"input_key_left", lumo::BINDING_KEY, SDLK_LEFT},
    {"input_key_right", lumo::BINDING_KEY, SDLK_RIGHT},
    {"input_button_dash", lumo::BINDING_BUTTON, SDL_CONTROLLER_BUTTON_A},
    {"input_button_pause", lumo::BINDING_BUTTON, SDL_CONTROLLER_BUTTON_START},
};

}  // namespace

std::string DescribeBinding(const lumo::Bindings& bindings, unsigned int action) {
    std::string name = bindings.GetName(action);
    if (name == "Escape") {
        return "Esc";
    }
    if (!name.empty()) {
        name[0] = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

unsigned int GetSelectedControllerPlayer(int configured, unsigned int numJoyControllers) {
    if (configured <= 0 || static_cast<unsigned int>(configured) > numJoyControllers) {
        return 0;
    }
    return static_cast<unsigned int>(configured);
}

PendraGame::PendraGame(bool vsync, unsigned int graphicsTimeStep_ms,
                       unsigned int physicsTimeStep_ms, const std::string& configPath,
                       bool saveConfiguration, const std::string& recordsPath)
    : lumo::Game(configPath, "Pendra!", vsync, graphicsTimeStep_ms, physicsTimeStep_ms,
                 saveConfiguration),
      records(std::make_unique<SkirmoRecords>(recordsPath)) {
    SetWindowIcon(lumo::ResourcePath("icons/pendra_64.png"));
    SetInternalResolution(_PENDRA_PICTURE_WIDTH, _PENDRA_PICTURE_HEIGHT);
    CreateFont(1, lumo::ResourcePath(_PENDRA_RESOURCE_PROBE), 16);
    CreateFont(_MENU_FONT_ID, lumo::ResourcePath("fonts/bav_reg/BAVARG__.TTF"), 8);
    CreateFont(3, lumo::ResourcePath("fonts/katahdin/KatahdinRound.otf"), 16);
    DeclarePendraSettings(GetSettings());
    GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    selectedController = GetSettings().GetNumber(lumo::_SETTING_SELECTED_CONTROLLER);
    DeclareBindings();
    audio = std::make_unique<lumo::Audio>();
    audio->SetVolume(GetSettings().GetNumber(lumo::_SETTING_AUDIO_VOLUME));
    LoadSounds();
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
    audio.reset();
}

void PendraGame::DeclareBindings() {
    for (const auto& binding : _BINDING_DEFAULTS) {
        DeclareBinding(binding.settingKey, binding.device, binding.defaultCode);
    }
}

void PendraGame::LoadSounds() {
    for (int sound = SOUND_DASH; sound <= SOUND_MENU_PRESS; ++sound) {
        audio->LoadSound(sound, _SOUND_FILES[sound]);
    }
}

void PendraGame::PlaySound(e_PendraSound sound) {
    audio->PlaySound(sound);
}

lumo::Audio* PendraGame::GetAudio() const {
    return audio.get();
}

void PendraGame::StartMainMenu() {
    gui->SetActivePage(pageFactory->CreatePage(PAGE_MAIN_MENU));
    currentState = STATE_MAINMENU;
}

void PendraGame::StartSkirmo() {
    skirmo = std::make_unique<SkirmoMinigame>(this);
    skirmo->stopSignal.connect([this] { RequestTransition(TRANSITION_STOP_MINIGAME); });
    skirmo->roundEndedSignal.connect(
        [this](e_SkirmoRoundOutcome outcome) { OnRoundEnded(outcome); });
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
        // In the in-game menu the pause key or button resumes; the press that paused was taken
        // by the minigame above.
        if (skirmo->IsPaused() && TakePausePress()) {
            RequestTransition(TRANSITION_RESUME);
        }
    }
    AdoptMenuController();
    DeliverMenuInput();
    ApplyPendingTransition();
}

bool PendraGame::TakePausePress() {
    bool pressed = TakeActionPress(0, ACTION_PAUSE);
    for (unsigned int player = 1; player <= GetNumJoyControllers(); ++player) {
        // Each controller's press is taken, so that none is left over for the next step.
        pressed = TakeActionPress(player, ACTION_PAD_PAUSE) || pressed;
    }
    return pressed;
}

// While the settings leave the menus to the keyboard, a controller pressed or pushed while a page
// shows drives them from then on, until the program ends.
void PendraGame::AdoptMenuController() {
    const int slot = GetLastUsedJoyController();
    if (gui->GetActivePage() && GetLastUsedDevice() == lumo::INPUT_DEVICE_CONTROLLER && slot >= 0) {
        adoptedMenuPlayer = static_cast<unsigned int>(slot) + 1;
    }
}

// Every controller's input is taken in every step, so that a press is an edge for one step only,
// whichever controller drives the menus.
void PendraGame::DeliverMenuInput() {
    const unsigned int menuPlayer = GetMenuPlayer();
    const lumo::InputChange keyboard = TakeInput(0);
    lumo::InputChange menu = keyboard;
    for (unsigned int player = 1; player <= GetNumJoyControllers(); ++player) {
        const lumo::InputChange controller = TakeInput(player);
        if (player == menuPlayer) {
            menu = controller;
            menu.current.CombineWith(keyboard.current);
            menu.previous.CombineWith(keyboard.previous);
        }
    }
    gui->ProcessInput(_MENU_PLAYER, menu.current, menu.previous);
    const lumo::PointerChange pointer = TakePointerInput();
    gui->ProcessPointer(_MENU_PLAYER, pointer.current, pointer.previous);
}

void PendraGame::RequestTransition(e_PendraTransition transition) {
    if (!pendingTransition) {
        pendingTransition = transition;
    }
}

void PendraGame::RequestOpenPage(unsigned int pageId) {
    if (!pendingTransition) {
        pendingTransition = TRANSITION_OPEN_PAGE;
        pendingPageId = pageId;
    }
}

void PendraGame::ApplyPendingTransition() {
    if (!pendingTransition) {
        return;
    }
    const e_PendraTransition transition = *pendingTransition;
    pendingTransition.reset();
    // The outgoing page's views end after the whole transition, so the transition's own lines
    // come before theirs.
    const std::shared_ptr<lumo::gui::Root> outgoingViews = GetActivePageRoot();
    ApplyTransition(transition);
}

std::shared_ptr<lumo::gui::Root> PendraGame::GetActivePageRoot() const {
    const std::shared_ptr<lumo::gui::Page> page = gui->GetActivePage();
    return page ? page->GetRoot() : nullptr;
}

// Each page operation releases the page it runs on, so the page is reached through the Gui and
// nothing of it is used afterwards.
void PendraGame::ApplyTransition(e_PendraTransition transition) {
    lumo::gui::Page* const page = gui->GetActivePage().get();
    auto* const mainMenu = dynamic_cast<MainMenuPage*>(page);
    auto* const ingameMenu = dynamic_cast<SkirmoIngameMenuPage*>(page);
    switch (transition) {
        case TRANSITION_START_SKIRMO:
            if (mainMenu) {
                mainMenu->StopMenu();
                StartSkirmo();
            }
            break;
        case TRANSITION_OPEN_SETTINGS:
            if (mainMenu) {
                mainMenu->GoSettingsPage();
            }
            break;
        case TRANSITION_GO_BACK:
            if (page) {
                page->GoBack();
            }
            break;
        case TRANSITION_OPEN_PAGE:
            if (page) {
                gui->SetActivePage(pageFactory->CreatePage(pendingPageId));
            }
            break;
        case TRANSITION_RESUME:
            if (ingameMenu) {
                SkirmoMinigame* const linked = ingameMenu->GetSkirmo();
                ingameMenu->GoBack();
                if (linked) {
                    linked->Unpause();
                }
            }
            break;
        case TRANSITION_EXIT_TO_MAIN_MENU:
            if (ingameMenu) {
                ingameMenu->GoBack();
                StopCurrentState();
                StartMainMenu();
            }
            break;
        case TRANSITION_STOP_MINIGAME:
            StopCurrentState();
            StartMainMenu();
            break;
        case TRANSITION_QUIT:
            TriggerExitEvent();
            break;
    }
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

void PendraGame::OnFocusLost() {
    if (currentState == STATE_SKIRMO && !skirmo->IsPaused() &&
        GetSettings().GetOnOff(_SETTING_PAUSE_WHEN_UNFOCUSED)) {
        skirmo->Pause();
    }
}

bool PendraGame::IsAnimating() const {
    return currentState == STATE_SKIRMO && !skirmo->IsPaused();
}

lumo::Input PendraGame::GetPlayer0Input() const {
    const unsigned int menuPlayer = GetMenuPlayer();
    lumo::Input input = GetInput(menuPlayer);
    if (menuPlayer != 0) {
        input.CombineWith(GetInput(0));
    }
    return input;
}

unsigned int PendraGame::GetMenuPlayer() const {
    const unsigned int selected =
        GetSelectedControllerPlayer(selectedController, GetNumJoyControllers());
    if (selected != 0) {
        return selected;
    }
    return GetSelectedControllerPlayer(static_cast<int>(adoptedMenuPlayer), GetNumJoyControllers());
}

int PendraGame::GetSelectedController() const {
    return selectedController;
}

void PendraGame::SetSelectedController(int selected) {
    GetSettings().SetNumber(lumo::_SETTING_SELECTED_CONTROLLER, selected);
    GetSettings().SaveFile();
    selectedController = GetSettings().GetNumber(lumo::_SETTING_SELECTED_CONTROLLER);
}

void PendraGame::OnRoundEnded(e_SkirmoRoundOutcome outcome) {
    if (outcome == ROUND_WON) {
        ++roundsWon;
    } else {
        ++roundsLost;
    }
    PlaySound(outcome == ROUND_WON ? SOUND_ROUND_WON : SOUND_ROUND_LOST);
    printf("round %s (won %u, lost %u)\n", outcome == ROUND_WON ? "won" : "lost", roundsWon,
           roundsLost);
}

SkirmoRecords* PendraGame::GetRecords() const {
    return records.get();
}

bool PendraGame::ClaimSlowFrameHint() {
    const bool first = !slowFrameHintGiven;
    slowFrameHintGiven = true;
    return first;
}

unsigned int PendraGame::GetRoundsWon() const {
    return roundsWon;
}

unsigned int PendraGame::GetRoundsLost() const {
    return roundsLost;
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
