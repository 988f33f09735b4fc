#include "pendragame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lumo/gui/gui.h"
#include "lumo/gui/page.h"
#include "lumo/resourcefolder.h"
#include "menus/mainmenupage.h"
#include "menus/menustyle.h"
#include "menus/pagefactory.h"
#include "menus/skirmoingamemenupage.h"
#include "minigame_skirmo/skirmo.h"

const char* const _PENDRA_CONFIG_FILE = "pendra.config";
const char* const _PENDRA_RESOURCE_PROBE = "fonts/unifont.ttf";

namespace {

const char* const _SELECTED_CONTROLLER_KEY = "input_player0_selectedcontroller";
const char* const _AUDIO_VOLUME_KEY = "audio_volume";
const int _DEFAULT_AUDIO_VOLUME = 80;
const unsigned int _MENU_PLAYER = 0;

// Resource paths of the sounds, by e_PendraSound.
const char* const _SOUND_FILES[] = {
    "sfx/dash.wav",       "sfx/hit.wav",        "sfx/round_won.wav",
    "sfx/round_lost.wav", "sfx/menu_focus.wav", "sfx/menu_press.wav",
};

}  // namespace

int ReadAudioVolume(const lumo::Properties& configuration) {
    const std::string text = configuration.Get(_AUDIO_VOLUME_KEY, "");
    int volume = _DEFAULT_AUDIO_VOLUME;
    if (!text.empty()) {
        char* end = nullptr;
        const double value = strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || std::isnan(value)) {
            printf("audio_volume \"%s\" is not a number, using %i\n", text.c_str(), volume);
        } else {
            volume = static_cast<int>(std::clamp(std::floor(value), 0.0, 100.0));
            if (value < 0.0 || value > 100.0) {
                printf("audio_volume %s is outside 0 to 100, using %i\n", text.c_str(), volume);
            }
        }
    }
    return volume;
}

unsigned int GetSelectedControllerPlayer(int configured, unsigned int numJoyControllers) {
    if (configured <= 0 || static_cast<unsigned int>(configured) > numJoyControllers) {
        return 0;
    }
    return static_cast<unsigned int>(configured);
}

PendraGame::PendraGame(bool vsync, unsigned int graphicsTimeStep_ms,
                       unsigned int physicsTimeStep_ms, const std::string& configPath,
                       bool saveConfiguration)
    : lumo::Game(configPath, "Pendra!", vsync, graphicsTimeStep_ms, physicsTimeStep_ms,
                 saveConfiguration) {
    SetWindowIcon(lumo::ResourcePath("icons/pendra_64.png"));
    SetInternalResolution(320, 180);
    CreateFont(1, lumo::ResourcePath(_PENDRA_RESOURCE_PROBE), 16);
    CreateFont(_MENU_FONT_ID, lumo::ResourcePath("fonts/bav_reg/BAVARG__.TTF"), 8);
    CreateFont(3, lumo::ResourcePath("fonts/katahdin/KatahdinRound.otf"), 16);
    GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    audio = std::make_unique<lumo::Audio>();
    audio->SetVolume(ReadAudioVolume(*GetConfiguration_const()));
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
    const bool wasPaused = currentState == STATE_SKIRMO && skirmo->IsPaused();
    if (currentState == STATE_SKIRMO) {
        skirmo->StepPhysicsTime();
    }
    const bool pausedNow = currentState == STATE_SKIRMO && skirmo->IsPaused();
    const lumo::Input input = GetPlayer0Input();
    lumo::Input delivered = input;
    // The cancel press that paused the minigame must not also reach the in-game menu it opened,
    // where it would resume at once; the step's other buttons still do.
    if (!wasPaused && pausedNow && delivered.cancelButton < delivered.buttons.size()) {
        delivered.buttons[delivered.cancelButton] = false;
    }
    gui->ProcessInput(_MENU_PLAYER, delivered, previousInput);
    const lumo::PointerInput& pointer = GetPointerInput();
    gui->ProcessPointer(_MENU_PLAYER, pointer, previousPointer);
    previousInput = input;
    previousPointer = pointer;
    ApplyPendingTransition();
}

void PendraGame::RequestTransition(e_PendraTransition transition) {
    if (!pendingTransition) {
        pendingTransition = transition;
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

bool PendraGame::IsAnimating() const {
    return currentState == STATE_SKIRMO && !skirmo->IsPaused();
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
