/*
 * Runs the application: the constructor sets up the window, fonts, settings, audio and Gui, then
 * shows the main menu. Each physics step advances the minigame and feeds player 0's input and the
 * pointer to the Gui. Only then does it apply the one transition that buttons or the minigame
 * asked for, so pages and the minigame are replaced after they have handled the step's events. The
 * state switches between the main menu and the minigame, which reports round results back through
 * its signals.
 */
#include "pendragame.h"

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

}  // namespace

unsigned int GetSelectedControllerPlayer(int configured, unsigned int numJoyControllers) {
    // Slot n is player n here: with 1 controller, configured 1 gives 1, while 2, 0 or −1 give 0.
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
    // Declares the settings before anything reads them, such as the selected controller and the
    // volume below.
    DeclarePendraSettings(GetSettings());
    GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    selectedController = GetSettings().GetNumber(lumo::_SETTING_SELECTED_CONTROLLER);
    audio = std::make_unique<lumo::Audio>();
    audio->SetVolume(GetSettings().GetNumber(lumo::_SETTING_AUDIO_VOLUME));
    LoadSounds();
    pageFactory = std::make_unique<PendraPageFactory>(this);
    // The factory exists before the Gui, which is handed it, and the Gui exists before
    // StartMainMenu uses it.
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
    // Relies on e_PendraSound running from 0 to 5 in the order of _SOUND_FILES, one file per
    // sound.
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
    // The stop is only queued, so the minigame is deleted at the end of the physics step and not
    // from within the call that emitted the signal.
    skirmo->stopSignal.connect([this] { RequestTransition(TRANSITION_STOP_MINIGAME); });
    skirmo->roundEndedSignal.connect(
        [this](e_SkirmoRoundOutcome outcome) { OnRoundEnded(outcome); });
    currentState = STATE_SKIRMO;
}

void PendraGame::StopSkirmo() {
    // Only deletes the minigame; currentState is left for StopCurrentState to reset.
    skirmo.reset();
}

void PendraGame::StopCurrentState() {
    if (currentState == STATE_SKIRMO) {
        StopSkirmo();
    }
    // Reached whatever the state was, so after the call no minigame runs and the state is none.
    currentState = STATE_NONE;
}

void PendraGame::OnStepPhysicsTime() {
    // Sampled before and after the step to catch the step in which the minigame pauses itself.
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
    // The unmasked input is kept as the previous step's, cancel press included, so the next step
    // compares against what was really pressed.
    previousInput = input;
    previousPointer = pointer;
    ApplyPendingTransition();
}

void PendraGame::RequestTransition(e_PendraTransition transition) {
    if (!pendingTransition) {
        pendingTransition = transition;
    }
}

void PendraGame::RequestOpenPage(unsigned int pageId) {
    if (!pendingTransition) {
        pendingTransition = TRANSITION_OPEN_PAGE;
        // The page id is stored only with the request that wins, so a later request cannot change
        // the page of an open that is already pending.
        pendingPageId = pageId;
    }
}

void PendraGame::ApplyPendingTransition() {
    if (!pendingTransition) {
        return;
    }
    const e_PendraTransition transition = *pendingTransition;
    // Cleared before applying, so a request made while the transition runs waits for the next
    // step.
    pendingTransition.reset();
    // The outgoing page's views end after the whole transition, so the transition's own lines
    // come before theirs.
    const std::shared_ptr<lumo::gui::Root> outgoingViews = GetActivePageRoot();
    ApplyTransition(transition);
}

std::shared_ptr<lumo::gui::Root> PendraGame::GetActivePageRoot() const {
    const std::shared_ptr<lumo::gui::Page> page = gui->GetActivePage();
    // Null when the Gui shows no page.
    return page ? page->GetRoot() : nullptr;
}

// Each page operation releases the page it runs on, so the page is reached through the Gui and
// nothing of it is used afterwards.
void PendraGame::ApplyTransition(e_PendraTransition transition) {
    // The casts tell which page is shown; a transition that does not fit the shown page does
    // nothing.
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
                // Needs some page to be shown; with none, the open request is dropped.
                gui->SetActivePage(pageFactory->CreatePage(pendingPageId));
            }
            break;
        case TRANSITION_RESUME:
            if (ingameMenu) {
                // Read before GoBack, which releases the menu page, so the minigame pointer is
                // taken while the page still exists.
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
            // Needs no particular page, because the stop comes from the minigame and not from a
            // menu.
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
    // Skips a minigame that is already paused, so it is not paused twice.
    if (currentState == STATE_SKIRMO && !skirmo->IsPaused() &&
        GetSettings().GetOnOff(_SETTING_PAUSE_WHEN_UNFOCUSED)) {
        skirmo->Pause();
    }
}

bool PendraGame::IsAnimating() const {
    return currentState == STATE_SKIRMO && !skirmo->IsPaused();
}

lumo::Input PendraGame::GetPlayer0Input() const {
    // Falls back to the keyboard alone when the configured slot is beyond the controllers now
    // connected.
    const unsigned int selected =
        GetSelectedControllerPlayer(selectedController, GetNumJoyControllers());
    lumo::Input input = GetInput(selected);
    // Player 0 is the keyboard, so its input is merged only when a controller was chosen.
    if (selected != 0) {
        input.CombineWith(GetInput(0));
    }
    return input;
}

int PendraGame::GetSelectedController() const {
    return selectedController;
}

void PendraGame::SetSelectedController(int selected) {
    GetSettings().SetNumber(lumo::_SETTING_SELECTED_CONTROLLER, selected);
    GetSettings().SaveFile();
    // Reads the value back, so the field holds what the settings store rather than the argument.
    selectedController = GetSettings().GetNumber(lumo::_SETTING_SELECTED_CONTROLLER);
}

void PendraGame::OnRoundEnded(e_SkirmoRoundOutcome outcome) {
    // Every outcome other than ROUND_WON counts as a loss.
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
    // True only on the first call of a run; every later call returns false.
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
