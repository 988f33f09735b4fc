#ifndef MINIGAME_SKIRMO_SKIRMO_H
#define MINIGAME_SKIRMO_SKIRMO_H

#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "lumo/angles.h"
#include "lumo/vector2.h"
#include "minigame_skirmo/skirmocharacter.h"
#include "minigame_skirmo/skirmodifficulty.h"

namespace lumo {
class Bindings;
class Game;
}
class PendraGame;
class PhysicsSystem;
struct PositionComponent;
class RenderSystem;
class SkirmoCharacterInteractionHandler;
class SkirmoComputerCharacterController;
class SkirmoHud;
class SkirmoPlayerCharacterController;
class Stage;

// How a round ended: the attacker reached the centre, or left the arena.
enum e_SkirmoRoundOutcome : int { ROUND_WON = 0, ROUND_LOST = 1 };

// Walking speed of a character at full input, m/s.
const float _SKIRMO_PLAYERCHARACTER_MAX_VELOCITY = 10.0f;
// The camera views the arena turned by an eighth of a turn, radians; the player's steering
// turns back by it so that "up" walks up the screen.
constexpr float _SKIRMO_CAMERA_ROTATION = -lumo::_PI / 4.0f;

// The minigame: a lit round arena where the player's attacker tries to reach the centre while
// three computer defenders try to knock it out. A round ends when the attacker reaches the
// centre or leaves the arena; everyone is then placed again and play goes on.
class SkirmoMinigame {
public:
    // game is not owned. Loads the pictures under res/skirmo relative to the working directory
    // and ends the process when one is missing.
    explicit SkirmoMinigame(PendraGame* game);
    virtual ~SkirmoMinigame();

    SkirmoMinigame(const SkirmoMinigame&) = delete;
    SkirmoMinigame& operator=(const SkirmoMinigame&) = delete;

    // One fixed physics step: the pause request, then, unless paused, the controllers, the
    // characters, the stage, drag and gravity, and the round-ending tests.
    void StepPhysicsTime();
    // One frame: camera placement, character animation, the stage's rendering, then the
    // heads-up lines.
    void StepGraphicsTime();
    // Context pixels.
    void OnWindowResized(unsigned int width, unsigned int height);

    // Also opens the in-game menu on the application's Gui; its "Resume game" unpauses.
    void Pause();
    void Unpause();
    bool IsPaused() const;
    void SetPaused(bool paused);

    // In creation order (the attacker first); owned by the minigame.
    std::vector<SkirmoCharacter*> GetCharacters(e_SkirmoTeam team) const;
    // The character of the team nearest to point (metres); ties keep the earlier character. The
    // team must have a character.
    SkirmoCharacter* GetClosestCharacter(e_SkirmoTeam team, const lumo::Vector2& point);

    // An attacker closer than 0.75 m to the centre.
    bool IsAttackerWinningCondition() const;
    // An attacker farther than the arena radius from the centre.
    bool IsAttackerLosingCondition() const;

    // Drag and gravity on every moving entity.
    void ApplyPhysicsToActors();
    // Puts the attackers on a circle near the arena's edge, on the side they came from, and the
    // defenders on a circle around the centre, where they wait the level's start delay. Draws
    // from the standard random generator.
    void ResetCharacters();

    // Raises stopSignal.
    void StopSkirmo();

    // Owned by the minigame.
    SkirmoHud* GetHud();
    // The hint with the keys shows until the player first walks or dashes; never with the
    // setting "gameplay_keyhints" off.
    bool IsHintShown() const;
    // Physics time the minigame has run unpaused, ms.
    unsigned int GetPlayTime_ms() const;

    // The defenders' level, the setting "gameplay_difficulty" when the minigame started.
    e_SkirmoDifficulty GetDifficulty() const;
    const SkirmoDefenderTuning& GetDefenderTuning() const;

    // Owned by the minigame.
    Stage* GetStage();
    // Metres.
    float GetArenaRadius() const;

    boost::signals2::signal<void()> stopSignal;
    // Raised once per round ending, after the characters were placed again.
    boost::signals2::signal<void(e_SkirmoRoundOutcome)> roundEndedSignal;

private:
    void CreateSystems();
    void CreateCamera();
    void CreateFloor();
    void CreateLights();
    void CreateLight(const lumo::Vector2& position, float size, const std::array<float, 3>& color);
    void CreateCharacters();
    void StepActors();
    void StepDefenderControllers();
    void EndRound(e_SkirmoRoundOutcome outcome);
    void OnCharacterMoveStarted(const SkirmoCharacter& character, e_SkirmoMoveType type);
    void UpdateHint();
    void AddPlayerMarker();
    void WatchFrameTime();
    void DimForPause();

    PendraGame* game;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<RenderSystem> renderSystem;
    std::unique_ptr<PhysicsSystem> physicsSystem;
    bool paused = false;
    std::unique_ptr<SkirmoCharacterInteractionHandler> interactionHandler;
    // The attacker first, then the defenders.
    std::vector<std::unique_ptr<SkirmoCharacter>> characters;
    std::unique_ptr<SkirmoPlayerCharacterController> playerController;
    // One per defender, in the same order.
    std::vector<std::unique_ptr<SkirmoComputerCharacterController>> computerControllers;
    // Owned by the camera entity.
    PositionComponent* cameraPosition = nullptr;
    // Metres.
    float arenaRadius = 16.0f;
    e_SkirmoDifficulty difficulty;
    // Play time the defenders still stand still after the last placement, ms.
    unsigned int defenderWait_ms = 0;
    std::unique_ptr<SkirmoHud> hud;
    bool hintShown = true;
    // Running physics steps times the step, ms.
    unsigned int playTime_ms = 0;
    // Wall time of the frames while the smooth arena was watched, ms.
    std::vector<double> frameTimes_ms;
    // The performance counter at the previous frame in play; 0 after a pause or before a frame.
    uint64_t lastFrameCounter = 0;
    bool frameWatchDone = false;
    // Whether a hit on the attacker rumbles the controller.
    bool rumbles = true;
};

// The hint line of the keys: "Arrows: move   S: dash   Esc: pause" with the keyboard's bindings,
// "Stick: move   A: dash   Start: pause" with the controller's.
std::string GetSkirmoKeyHint(const lumo::Bindings& bindings, bool controller);

// The internal picture height in pixels: the main viewport's height divided by the context
// pixels per internal pixel. Seen from this height in metres divided by the renderer's pixels
// per metre, the floor is drawn at one texel per internal pixel.
float GetCameraZDistanceForSameSizedPixels(lumo::Game* game);

#endif
