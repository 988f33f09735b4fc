#ifndef PENDRAGAME_H
#define PENDRAGAME_H

#include <memory>
#include <optional>
#include <string>

#include "lumo/audio.h"
#include "lumo/game.h"
#include "lumo/input.h"
#include "lumo/properties.h"

namespace lumo {
namespace gui {
class Gui;
class Root;
}  // namespace gui
}  // namespace lumo
class PendraPageFactory;
class SkirmoMinigame;
class SkirmoRecords;
enum e_SkirmoRoundOutcome : int;

// What the application is running; 2 is not used.
enum e_PendraGameState : int {
    STATE_NONE = 0,
    STATE_MAINMENU = 1,
    STATE_SKIRMO = 3,
};

// A change of what the application shows, asked for by a button, the cancel button or the
// minigame, and applied once the step's events are delivered.
enum e_PendraTransition : int {
    // Main menu: clear the menu, then start the minigame.
    TRANSITION_START_SKIRMO,
    // Main menu: show the settings page.
    TRANSITION_OPEN_SETTINGS,
    // Leave the shown page for the previous one.
    TRANSITION_GO_BACK,
    // Show the page that RequestOpenPage names, after the shown one on the page path.
    TRANSITION_OPEN_PAGE,
    // In-game menu: leave it, then unpause the minigame it is linked to.
    TRANSITION_RESUME,
    // In-game menu: leave it, stop the minigame, show the main menu.
    TRANSITION_EXIT_TO_MAIN_MENU,
    // The minigame asked to stop: stop it, show the main menu.
    TRANSITION_STOP_MINIGAME,
    // End the program.
    TRANSITION_QUIT,
};

// The game's sound effects.
enum e_PendraSound : int {
    SOUND_DASH = 0,
    SOUND_HIT = 1,
    SOUND_ROUND_WON = 2,
    SOUND_ROUND_LOST = 3,
    SOUND_MENU_FOCUS = 4,
    SOUND_MENU_PRESS = 5,
};

// The player number (Game::GetInput) of the controller configured for player 0 when it names a
// controller slot, otherwise 0: the keyboard alone.
unsigned int GetSelectedControllerPlayer(int configured, unsigned int numJoyControllers);

// The file name of the settings; the folder it is in depends on where the game starts.
extern const char* const _PENDRA_CONFIG_FILE;
// The file name of the records, beside the settings file when that is in the working directory.
extern const char* const _PENDRA_RECORDS_FILE;
// A file every resource folder of the game holds, relative to it.
extern const char* const _PENDRA_RESOURCE_PROBE;

// The application: the window "Pendra!" with its icon, the configuration, a 320 × 180
// internal picture, fonts 1 … 3, the basic keyboard set, and the Gui with the menu pages. It
// starts on the main menu and runs the minigame from there.
class PendraGame : public lumo::Game {
public:
    // Times in milliseconds and saveConfiguration, passed to lumo::Game unchanged; configPath
    // is the settings file, recordsPath the records file ("" keeps the records in memory).
    PendraGame(bool vsync, unsigned int graphicsTimeStep_ms, unsigned int physicsTimeStep_ms,
               const std::string& configPath = _PENDRA_CONFIG_FILE, bool saveConfiguration = true,
               const std::string& recordsPath = _PENDRA_RECORDS_FILE);
    // Stops the current state, then deletes the Gui, the page factory and the fonts, in that
    // order.
    ~PendraGame() override;

    // Builds and shows the main menu; a running minigame must be stopped first.
    void StartMainMenu();
    // Creates and runs a new minigame; its stopSignal returns to the main menu.
    void StartSkirmo();
    // Deletes the running minigame, if any.
    void StopSkirmo();
    // Ends the minigame when it runs; the application is then in no state.
    void StopCurrentState();

    // Asks for a transition at the end of the current physics step. The first request of a step
    // wins: a later one comes from a page or minigame that the first one replaces.
    void RequestTransition(e_PendraTransition transition);
    // Asks for TRANSITION_OPEN_PAGE to the page with this id (an e_PendraPageId).
    void RequestOpenPage(unsigned int pageId);

    // The minigame's step first, then player 0's input and the mouse to the Gui, then the
    // requested transition.
    void OnStepPhysicsTime() override;
    // The minigame's frame first, then the Gui over it.
    void OnStepGraphicsTime() override;
    void OnWindowResized(unsigned int width, unsigned int height) override;
    // While the minigame runs, pauses it and opens the in-game menu as Escape does, unless the
    // setting "gameplay_pausewhenunfocused" is off.
    void OnFocusLost() override;
    // Only the arena in play moves by itself; menus and the paused arena change through events.
    bool IsAnimating() const override;

    // Counts the round in this session's tally and prints "round won (won W, lost L)" or
    // "round lost (won W, lost L)" with the new counts. The running minigame reports to it.
    void OnRoundEnded(e_SkirmoRoundOutcome outcome);
    // The player's records per level, read at start; owned by the application.
    SkirmoRecords* GetRecords() const;
    // True the first time in a run: the hint that the pixel-perfect arena is faster is given once.
    bool ClaimSlowFrameHint();

    // Rounds won and lost since the program started.
    unsigned int GetRoundsWon() const;
    unsigned int GetRoundsLost() const;

    // Player 0's input for the menus: the keyboard, merged with the selected controller while
    // that controller slot exists.
    lumo::Input GetPlayer0Input() const;
    // What drives the menus beside the keyboard, as "input_player0_selectedcontroller" holds it:
    // 0 for the keyboard alone, n for controller slot n − 1. Read once at start.
    int GetSelectedController() const;
    // Changes and saves the selected controller.
    void SetSelectedController(int selected);

    // Plays the effect once, unless muted or without a sound device.
    void PlaySound(e_PendraSound sound);
    // Owned by the application; SetMuted silences the game.
    lumo::Audio* GetAudio() const;

    // Owned by the application.
    lumo::gui::Gui* GetGui() const;
    // The running minigame, owned by the application; null when none runs.
    SkirmoMinigame* GetSkirmo() const;
    e_PendraGameState GetCurrentState() const;

private:
    void LoadSounds();
    void ApplyPendingTransition();
    std::shared_ptr<lumo::gui::Root> GetActivePageRoot() const;
    void ApplyTransition(e_PendraTransition transition);

    std::unique_ptr<lumo::Audio> audio;
    std::unique_ptr<lumo::gui::Gui> gui;
    std::unique_ptr<PendraPageFactory> pageFactory;
    // Player 0's input of the previous physics step.
    lumo::Input previousInput;
    lumo::PointerInput previousPointer;
    std::unique_ptr<SkirmoMinigame> skirmo;
    e_PendraGameState currentState = STATE_NONE;
    std::optional<e_PendraTransition> pendingTransition;
    unsigned int pendingPageId = 0;  // for TRANSITION_OPEN_PAGE
    int selectedController = 0;
    unsigned int roundsWon = 0;
    unsigned int roundsLost = 0;
    std::unique_ptr<SkirmoRecords> records;
    bool slowFrameHintGiven = false;
};

#endif
