/*
 * Runs one skirmo minigame, in which the player's attacker tries to get within 0.75 m of the arena
 * centre against three computer-controlled defenders, and leaving the arena radius loses the
 * round. The constructor builds a stage with physics and render systems, then the camera, floor,
 * lights, characters and HUD, and places everyone. Each physics step handles the pause press,
 * steps controllers and characters, runs the stage, applies drag and gravity, and checks whether
 * the round has ended; EndRound records the result and re-places the characters. Each graphics
 * step moves the camera, draws the stage and HUD, and dims the picture while paused.
 */
#include "minigame_skirmo/skirmo.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <string>

#include <SDL.h>

#include "lumo/angles.h"
#include "lumo/enginesettings.h"
#include "lumo/game.h"
#include "lumo/gui/gui.h"
#include "lumo/resourcefolder.h"
#include "lumo/sdlrect.h"
#include "lumo/utils.h"
#include "menus/pagefactory.h"
#include "menus/skirmoingamemenupage.h"
#include "minigame_skirmo/skirmocharacterinteractionhandler.h"
#include "minigame_skirmo/skirmocomputercharactercontroller.h"
#include "minigame_skirmo/skirmohud.h"
#include "minigame_skirmo/skirmoplayercharactercontroller.h"
#include "minigame_skirmo/skirmorecords.h"
#include "minigame_skirmo/skirmoslowframes.h"
#include "pendragame.h"
#include "pendrasettings.h"
#include "world/components.h"
#include "world/entity.h"
#include "world/physicssystem.h"
#include "world/rendersystem.h"
#include "world/stage.h"

namespace {
const float _CAMERA_FIELD_OF_VIEW = lumo::_HALF_PI;
const lumo::Vector2 _CAMERA_SCALE(1.0f, 0.5f);

const int _FLOOR_LAYER = 60;

const float _CENTRAL_LIGHT_SIZE = 26.0f;  // metres
const std::array<float, 3> _CENTRAL_LIGHT_COLOR = {0.5f, 0.55f, 0.5f};
const float _RING_LIGHT_RADIUS = 14.0f;  // metres
const float _RING_LIGHT_SIZE = 4.0f;     // metres
const float _RING_LIGHT_SPACING = 0.62831855f;
const float _RING_LIGHT_MIN_COLOR = 0.4f;
const float _RING_LIGHT_MAX_COLOR = 0.7f;

const float _DRAG = 2.0f;      // per second, growing linearly with speed
const float _GRAVITY = 9.81f;  // m/s of sinking

const float _WINNING_DISTANCE = 0.75f;      // metres from the centre
const float _ATTACKER_START_INSET = 2.0f;   // metres inside the arena's edge
const float _DEFENDER_START_RADIUS = 5.0f;  // metres
const float _RESTING_SPEED = 1e-6f;         // m/s

const char* const _FLOOR_PICTURE = "skirmo/floor.png";
const char* const _PLAYER_SHEET = "skirmo/spritesheet_character_player.png";
const char* const _ENEMY_SHEET = "skirmo/spritesheet_character_enemy.png";
const char* const _MARKER_PICTURE = "skirmo/marker.png";
// Over the character's head: its sprite is drawn 1.25 m up the screen's diagonal, about 34
// internal pixels tall.
const lumo::Vector2 _MARKER_OFFSET(-2.9f, -2.9f);  // metres
const int _DEFENDER_COUNT = 3;

const unsigned int _HUD_FONT_ID = 2;  // the 6 × 8 pixel font of the menus
const unsigned int _BANNER_DURATION_MS = 1200;
const unsigned int _GOAL_DURATION_MS = 2000;
const std::array<float, 3> _GOAL_BANNER_COLOR = {0.8f, 0.95f, 1.0f};
const std::array<float, 3> _WON_BANNER_COLOR = {1.0f, 0.85f, 0.3f};
const std::array<float, 3> _LOST_BANNER_COLOR = {1.0f, 0.45f, 0.4f};
const char* const _SLOW_FRAMES_NOTICE = "Faster: Settings > Display > Arena: Pixel-perfect";
const unsigned int _SLOW_FRAMES_NOTICE_MS = 8000;
// Black over the arena at this opacity halves its brightness while the game is paused.
const Uint8 _PAUSE_DIM_ALPHA = 128;
// A short knock on the player's hands when the attacker is hit.
const float _HURT_RUMBLE_STRENGTH = 0.6f;
const unsigned int _HURT_RUMBLE_MS = 200;

// Gives "Arrows" only when the four walk actions are bound, in the up, left, down, right order of
// both arrays, to exactly the four arrow keys. Otherwise it gives the four bindings' descriptions
// joined by "/" in that same order, so one rebound key is enough to switch to the long form.
std::string WalkKeysHint(const lumo::Bindings& bindings) {
    const unsigned int order[] = {ACTION_WALK_UP, ACTION_WALK_LEFT, ACTION_WALK_DOWN,
                                  ACTION_WALK_RIGHT};
    const int arrows[] = {SDLK_UP, SDLK_LEFT, SDLK_DOWN, SDLK_RIGHT};
    std::string keys;
    bool onArrows = true;
    for (size_t i = 0; i < 4; ++i) {
        // onArrows latches false at the first mismatch, while the loop goes on building keys so
        // the fallback is ready.
        onArrows = onArrows && bindings.GetCode(order[i]) == arrows[i];
        keys += (i == 0 ? "" : "/") + DescribeBinding(bindings, order[i]);
    }
    return onArrows ? "Arrows" : keys;
}

}  // namespace

// Controller hints name the stick for movement and the pad's own dash and pause actions. Keyboard
// hints use the walk keys and the keyboard dash and pause actions. Entries are separated by three
// spaces.
std::string GetSkirmoKeyHint(const lumo::Bindings& bindings, bool controller) {
    if (controller) {
        return "Stick: move   " + DescribeBinding(bindings, ACTION_PAD_DASH) + ": dash   " +
               DescribeBinding(bindings, ACTION_PAD_PAUSE) + ": pause";
    }
    return WalkKeysHint(bindings) + ": move   " + DescribeBinding(bindings, ACTION_DASH) +
           ": dash   " + DescribeBinding(bindings, ACTION_PAUSE) + ": pause";
}

// A stored difficulty name that ParseDifficultyName can't read falls back to the normal level, and
// the level stays fixed for the minigame's life.
SkirmoMinigame::SkirmoMinigame(PendraGame* game)
    : game(game),
      difficulty(ParseDifficultyName(game->GetSettings().GetText(_SETTING_DIFFICULTY))
                     .value_or(DIFFICULTY_NORMAL)) {
    CreateSystems();
    CreateCamera();
    CreateFloor();
    CreateLights();
    // The handler must exist before CreateCharacters, which registers each character with it. It
    // is owned here by interactionHandler, which the destructor resets before the physics system
    // that uses it.
    interactionHandler = std::make_unique<SkirmoCharacterInteractionHandler>();
    physicsSystem->SetCollisionHandler(interactionHandler.get());
    CreateCharacters();
    // The marker attaches to characters.front(), so it must come after CreateCharacters.
    AddPlayerMarker();
    // Places the characters and starts the defenders' wait before the first step.
    ResetCharacters();
    // The HUD is built before UpdateHint, which writes the hint into it.
    hud = std::make_unique<SkirmoHud>(game, _HUD_FONT_ID);
    // Both are read once a minigame; the Settings pages change them between minigames.
    hintShown = game->GetSettings().GetOnOff(_SETTING_KEY_HINTS);
    rumbles = game->GetSettings().GetOnOff(lumo::_SETTING_RUMBLE);
    UpdateHint();
}

SkirmoMinigame::~SkirmoMinigame() {
    // Users before what they use; the stage, which owns every entity, goes last.
    hud.reset();
    playerController.reset();
    computerControllers.clear();
    characters.clear();
    interactionHandler.reset();
    renderSystem.reset();
    physicsSystem.reset();
    stage.reset();
}

void SkirmoMinigame::CreateSystems() {
    // The stage comes first because both systems and every entity take its pointer.
    stage = std::make_unique<Stage>(game);
    // Physics is added first, so that it runs before rendering.
    physicsSystem = std::make_unique<PhysicsSystem>(game, stage.get());
    stage->AddSystem(physicsSystem.get());
    renderSystem = std::make_unique<RenderSystem>(game, stage.get());
    stage->AddSystem(renderSystem.get());
}

void SkirmoMinigame::CreateCamera() {
    // The stage takes the entity in AddAndManageEntity. cameraPosition keeps a raw pointer into
    // it, which StepGraphicsTime writes every frame.
    auto* entity = new Entity();
    auto* camera = entity->AddComponent<CameraComponent>();
    camera->fieldOfView = _CAMERA_FIELD_OF_VIEW;
    camera->scale = _CAMERA_SCALE;
    camera->rotation = _SKIRMO_CAMERA_ROTATION;
    cameraPosition = entity->AddComponent<PositionComponent>();
    stage->AddAndManageEntity(entity);
}

void SkirmoMinigame::CreateFloor() {
    auto* entity = new Entity();
    entity->AddComponent<PositionComponent>();
    auto* floor = entity->AddComponent<SpriteComponent>();
    floor->sprite = std::make_unique<lumo::Sprite>(game->GetSDLRenderer());
    floor->sprite->LoadFile(lumo::ResourcePath(_FLOOR_PICTURE), lumo::FILTER_NEAREST, 1, 1);
    floor->layer = _FLOOR_LAYER;
    stage->AddAndManageEntity(entity);
}

void SkirmoMinigame::CreateLights() {
    // The large central light sits on the arena centre, and the ring of smaller, randomly tinted
    // lights follows.
    CreateLight(lumo::Vector2(0.0f, 0.0f), _CENTRAL_LIGHT_SIZE, _CENTRAL_LIGHT_COLOR);
    // A float angle stepped by a tenth of a turn stays below 2 pi for exactly ten lights.
    for (float angle = 0.0f; angle < lumo::_TWO_PI; angle += _RING_LIGHT_SPACING) {
        std::array<float, 3> color;
        // One draw per channel in red, green, blue order fixes the random sequence.
        for (float& channel : color) {
            // Each channel is drawn independently between 0.4 and 0.7, so the ring lights differ
            // in tint.
            channel = lumo::Random(_RING_LIGHT_MIN_COLOR, _RING_LIGHT_MAX_COLOR);
        }
        CreateLight(lumo::Vector2(_RING_LIGHT_RADIUS, 0.0f).GetRotated(angle), _RING_LIGHT_SIZE,
                    color);
    }
}

void SkirmoMinigame::CreateLight(const lumo::Vector2& position, float size,
                                 const std::array<float, 3>& color) {
    auto* entity = new Entity();
    auto* place = entity->AddComponent<PositionComponent>();
    place->position = position;
    auto* light = entity->AddComponent<LightComponent>();
    light->size = size;
    light->color = color;
    light->glow = true;
    stage->AddAndManageEntity(entity);
}

void SkirmoMinigame::CreateCharacters() {
    const lumo::Vector2 origin(0.0f, 0.0f);
    // The attacker goes in first, because characters.front() is the player's character for
    // AddPlayerMarker and UpdateHint. Every character starts at the origin until ResetCharacters
    // places it.
    characters.push_back(std::make_unique<SkirmoCharacter>(
        game, stage.get(), TEAM_ATTACKER, lumo::ResourcePath(_PLAYER_SHEET), origin));
    playerController =
        std::make_unique<SkirmoPlayerCharacterController>(game, characters.back().get());
    interactionHandler->AddCharacter(characters.back().get());
    for (int i = 0; i < _DEFENDER_COUNT; ++i) {
        characters.push_back(std::make_unique<SkirmoCharacter>(
            game, stage.get(), TEAM_DEFENDER, lumo::ResourcePath(_ENEMY_SHEET), origin));
        SkirmoCharacter* defender = characters.back().get();
        // The difficulty's tuning sets each defender's walk speed, dash peak speed and dash
        // cooldown, and all three defenders get the same values.
        const SkirmoDefenderTuning& tuning = GetDefenderTuning();
        defender->SetWalkSpeed(tuning.walkSpeed);
        defender->SetDashPeakSpeed(tuning.dashPeakSpeed);
        defender->SetDashCooldown_ms(tuning.dashCooldown_ms);
        computerControllers.push_back(
            std::make_unique<SkirmoComputerCharacterController>(game, this, defender));
        interactionHandler->AddCharacter(characters.back().get());
    }
    for (auto& character : characters) {
        SkirmoCharacter* self = character.get();
        // Every character, attacker and defenders alike, reports its move starts here, so
        // OnCharacterMoveStarted decides what is heard and felt.
        self->moveStartedSignal.connect(
            [this, self](e_SkirmoMoveType type) { OnCharacterMoveStarted(*self, type); });
    }
}

// The marker rides on the attacker's entity, so it follows every move and every placement.
void SkirmoMinigame::AddPlayerMarker() {
    auto* marker = characters.front()->GetEntity()->AddComponent<MarkerComponent>();
    marker->sprite = std::make_unique<lumo::Sprite>(game->GetSDLRenderer());
    marker->sprite->LoadFile(lumo::ResourcePath(_MARKER_PICTURE), lumo::FILTER_NEAREST, 1, 1);
    marker->offset = _MARKER_OFFSET;
}

// The player hears its own dashes (the defenders' would drown them) and every hit, and feels its
// attacker being hit on the controller that steers it.
void SkirmoMinigame::OnCharacterMoveStarted(const SkirmoCharacter& character,
                                            e_SkirmoMoveType type) {
    // Move types other than a dash or a hurt make no sound.
    const bool isAttacker = character.GetTeam() == TEAM_ATTACKER;
    if (type == MOVE_DASH && isAttacker) {
        game->PlaySound(SOUND_DASH);
    } else if (type == MOVE_HURT) {
        game->PlaySound(SOUND_HIT);
        if (isAttacker && rumbles && game->GetNumJoyControllers() > 0) {
            game->JoyRumble(0, _HURT_RUMBLE_STRENGTH, _HURT_RUMBLE_MS);
        }
    }
}

void SkirmoMinigame::StepPhysicsTime() {
    // Read only while running: in the in-game menu the press is the menu's.
    if (!paused && game->TakePausePress()) {
        // Pause sets paused and makes the in-game menu the active page, so the check below returns
        // at once.
        Pause();
    }
    if (paused) {
        return;
    }
    // Said once, as play begins; a round's ending replaces it.
    if (playTime_ms == 0) {
        // playTime_ms is never reset here, so with a non-zero step length this fires only on the
        // first running step.
        hud->ShowBanner("Reach the centre!", _GOAL_BANNER_COLOR, _GOAL_DURATION_MS);
    }
    // Only running steps add to play time, so time spent in the pause menu doesn't count.
    // WatchFrameTime reads this value.
    playTime_ms += game->GetPhysicsTimeStep_ms();
    // The order matters. Controllers and characters set this step's inputs, UpdateHint then sees
    // the new input, the stage moves the bodies, and drag and gravity then slow and lower them for
    // the next step.
    StepActors();
    UpdateHint();
    hud->StepPhysicsTime(game->GetPhysicsTimeStep_ms());
    stage->StepPhysicsTime();
    ApplyPhysicsToActors();
    // After a won round, ResetCharacters puts the attacker arenaRadius - 2 m from the centre. That
    // point lies inside the arena for any radius of 1 m or more, so the losing check below can't
    // end a second round in the same step.
    if (IsAttackerWinningCondition()) {
        EndRound(ROUND_WON);
    }
    if (IsAttackerLosingCondition()) {
        EndRound(ROUND_LOST);
    }
}

void SkirmoMinigame::EndRound(e_SkirmoRoundOutcome outcome) {
    // Re-placing comes first because ResetCharacters reads the attacker's current velocity to pick
    // its return side.
    ResetCharacters();
    // RecordRound reports whether the best streak was beaten, and that banner takes precedence
    // over the won or lost one. roundEndedSignal fires after the recording and before the banner.
    const bool bestBeaten = game->GetRecords()->RecordRound(difficulty, outcome == ROUND_WON);
    roundEndedSignal(outcome);
    if (bestBeaten) {
        hud->ShowBanner("New best streak!", _WON_BANNER_COLOR, _BANNER_DURATION_MS);
    } else if (outcome == ROUND_WON) {
        hud->ShowBanner("Centre reached!", _WON_BANNER_COLOR, _BANNER_DURATION_MS);
    } else {
        hud->ShowBanner("Knocked out!", _LOST_BANNER_COLOR, _BANNER_DURATION_MS);
    }
}

// The hint names the keys or the controller's stick and buttons, by the device the player used
// last; before any use, a controller when one is plugged in.
void SkirmoMinigame::UpdateHint() {
    SkirmoCharacter* attacker = characters.front().get();
    // Any walking input or an active dash turns the hint off for the rest of the minigame, and
    // nothing here turns it back on.
    if (attacker->GetInputDirection().GetLength() > 0.0f ||
        attacker->GetActiveMoveType() == MOVE_DASH) {
        hintShown = false;
    }
    if (!hintShown) {
        hud->SetHint("");
    } else {
        const lumo::e_InputDevice device = game->GetLastUsedDevice();
        // When no device has been used yet, the hint counts as a controller hint only if a
        // controller is plugged in.
        const bool controller =
            device == lumo::INPUT_DEVICE_CONTROLLER ||
            (device == lumo::INPUT_DEVICE_NONE && game->GetNumJoyControllers() > 0);
        hud->SetHint(GetSkirmoKeyHint(game->GetBindings(), controller));
    }
}

SkirmoHud* SkirmoMinigame::GetHud() {
    return hud.get();
}

bool SkirmoMinigame::IsHintShown() const {
    return hintShown;
}

unsigned int SkirmoMinigame::GetPlayTime_ms() const {
    return playTime_ms;
}

void SkirmoMinigame::StepActors() {
    playerController->StepPhysicsTime();
    StepDefenderControllers();
    for (auto& character : characters) {
        character->StepPhysicsTime();
    }
}

// Waiting defenders stand still whatever their controllers would want.
void SkirmoMinigame::StepDefenderControllers() {
    // While defenderWait_ms is zero, the computer controllers steer. Otherwise the wait counts
    // down and the defenders' inputs are zeroed.
    if (defenderWait_ms == 0) {
        for (auto& controller : computerControllers) {
            controller->StepPhysicsTime();
        }
        return;
    }
    // std::min keeps the unsigned wait from wrapping below zero. With a 50 ms wait and 16 ms steps
    // it goes 34, 18, 2, 0. The step that reaches 0 still zeroes the inputs, and the controllers
    // take over on the next one.
    defenderWait_ms -= std::min(defenderWait_ms, game->GetPhysicsTimeStep_ms());
    for (SkirmoCharacter* defender : GetCharacters(TEAM_DEFENDER)) {
        defender->SetInputDirection(lumo::Vector2(0.0f, 0.0f));
    }
}

void SkirmoMinigame::StepGraphicsTime() {
    WatchFrameTime();
    // The camera follows the mean position of all attackers. With no attacker the centre stays at
    // the origin and the division is skipped.
    std::vector<SkirmoCharacter*> attackers = GetCharacters(TEAM_ATTACKER);
    lumo::Vector2 centre(0.0f, 0.0f);
    for (SkirmoCharacter* attacker : attackers) {
        centre += attacker->GetCurrentPositionXY();
    }
    if (!attackers.empty()) {
        centre = centre / static_cast<float>(attackers.size());
    }
    // Half-way between the arena centre and the attacker.
    cameraPosition->position = centre * 0.5f;
    // The height comes from the viewport height in internal pixels, turned into metres, so the
    // camera distance follows the window's size.
    cameraPosition->z = GetCameraZDistanceForSameSizedPixels(game) / _PIXELS_PER_METER;
    for (auto& character : characters) {
        character->StepGraphicsTime();
    }
    stage->StepGraphicsTime();
    // The HUD's tally, level and best streak are refreshed every frame from the game object and
    // its records.
    hud->SetTally(game->GetRoundsWon(), game->GetRoundsLost());
    hud->SetLevel(GetDifficultyLabel(difficulty));
    hud->SetBestStreak(game->GetRecords()->Get(difficulty).bestStreak);
    hud->Draw(!paused);
    // The dim is drawn after the stage and HUD, so it darkens both.
    if (paused) {
        DimForPause();
    }
}

// The smooth arena's frames over its first seconds of play: when they were slow, the player
// learns once a run that the pixel-perfect arena is faster. Frames around a pause do not count.
void SkirmoMinigame::WatchFrameTime() {
    const uint64_t now = SDL_GetPerformanceCounter();
    // Frames are sampled only while running, only until the decision below has been made, and only
    // while the smooth arena is composed.
    const bool watching = !paused && !frameWatchDone && !renderSystem->IsComposingPixelPerfect();
    // A lastFrameCounter of zero means there is no earlier frame to measure from: either the first
    // frame or the first frame after a pause.
    if (watching && lastFrameCounter != 0) {
        // Converts counter ticks to milliseconds. At a frequency of 1,000,000 ticks per second,
        // 16,667 ticks give 16.667 ms.
        frameTimes_ms.push_back(static_cast<double>(now - lastFrameCounter) * 1000.0 /
                                static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    // Set to zero while paused, so the gap across a pause never becomes a sample.
    lastFrameCounter = paused ? 0 : now;
    // The decision is made once, when play time reaches the watch period. ClaimSlowFrameHint must
    // also agree before the notice shows, and the samples are dropped either way.
    if (watching && playTime_ms >= _SKIRMO_SLOW_FRAME_WATCH_MS) {
        frameWatchDone = true;
        if (AreFramesSlow(frameTimes_ms) && game->ClaimSlowFrameHint()) {
            hud->ShowNotice(_SLOW_FRAMES_NOTICE, _SLOW_FRAMES_NOTICE_MS);
        }
        frameTimes_ms.clear();
    }
}

void SkirmoMinigame::DimForPause() {
    SDL_Renderer* renderer = game->GetSDLRenderer();
    const SDL_Rect viewport = lumo::ToSDLRect(game->GetMainViewport());
    // The blend mode lets the fill's alpha darken the arena instead of painting it black.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, _PAUSE_DIM_ALPHA);
    SDL_RenderFillRect(renderer, &viewport);
}

void SkirmoMinigame::OnWindowResized(unsigned int width, unsigned int height) {
    renderSystem->OnWindowResized(width, height);
}

void SkirmoMinigame::Pause() {
    // paused is set before the menu exists, so the next physics step already returns early.
    paused = true;
    lumo::gui::Gui* gui = game->GetGui();
    // The cast relies on the factory building a SkirmoIngameMenuPage for this id, as
    // PendraPageFactory does.
    auto menu = std::static_pointer_cast<SkirmoIngameMenuPage>(
        gui->pageFactory->CreatePage(PAGE_SKIRMO_INGAME_MENU));
    gui->SetActivePage(menu);
    // The link is made once the page is active, and the page holds this pointer without owning it.
    menu->SetSkirmo(this);
}

void SkirmoMinigame::Unpause() {
    paused = false;
}

bool SkirmoMinigame::IsPaused() const {
    return paused;
}

void SkirmoMinigame::SetPaused(bool value) {
    paused = value;
}

std::vector<SkirmoCharacter*> SkirmoMinigame::GetCharacters(e_SkirmoTeam team) const {
    std::vector<SkirmoCharacter*> result;
    for (const auto& character : characters) {
        if (character->GetTeam() == team) {
            result.push_back(character.get());
        }
    }
    return result;
}

SkirmoCharacter* SkirmoMinigame::GetClosestCharacter(e_SkirmoTeam team,
                                                     const lumo::Vector2& point) {
    // Starting from the largest float, the strict comparison keeps the first of equally close
    // characters. A team with no members trips the assert, and with asserts off null comes back.
    float best = std::numeric_limits<float>::max();
    SkirmoCharacter* someResult = nullptr;
    for (SkirmoCharacter* character : GetCharacters(team)) {
        const float distance = point.GetDistance(character->GetCurrentPositionXY());
        if (best > distance) {
            best = distance;
            someResult = character;
        }
    }
    assert(someResult);
    return someResult;
}

bool SkirmoMinigame::IsAttackerWinningCondition() const {
    for (SkirmoCharacter* attacker : GetCharacters(TEAM_ATTACKER)) {
        // The attacker must be strictly closer than 0.75 m; standing at exactly 0.75 m doesn't
        // win.
        if (_WINNING_DISTANCE > attacker->GetCurrentPositionXY().GetLength()) {
            return true;
        }
    }
    return false;
}

bool SkirmoMinigame::IsAttackerLosingCondition() const {
    for (SkirmoCharacter* attacker : GetCharacters(TEAM_ATTACKER)) {
        // The attacker must be strictly farther than arenaRadius; standing on the edge doesn't
        // lose.
        if (attacker->GetCurrentPositionXY().GetLength() > arenaRadius) {
            return true;
        }
    }
    return false;
}

void SkirmoMinigame::ApplyPhysicsToActors() {
    const unsigned int step_ms = game->GetPhysicsTimeStep_ms();
    // Every entity with motion and a position is affected, not only the characters, and the filter
    // guarantees both components are present.
    for (Entity* entity :
         stage->GetEntitiesWithComponents({COMPONENT_MOTION, COMPONENT_POSITION})) {
        auto* motion = entity->GetComponentIfExists<MotionComponent>();
        auto* position = entity->GetComponentIfExists<PositionComponent>();
        // Linear drag at 2 per second, applied over one step's milliseconds.
        motion->velocity =
            lumo::CalculateDraggedMovement(motion->velocity, _DRAG, lumo::DRAG_LINEAR, step_ms);
        // Bodies sink at a constant speed and rest on the floor.
        position->z =
            std::max(0.0f, lumo::CalculateGravityMovement(position->z, _GRAVITY, step_ms));
    }
}

void SkirmoMinigame::ResetCharacters() {
    // The draws happen in this order whatever the outcome, which fixes the random sequence.
    for (SkirmoCharacter* attacker : GetCharacters(TEAM_ATTACKER)) {
        // An attacker that is resting, or moving at no more than 1e-6 m/s, goes to a random side
        // of the arena.
        float angle = lumo::Random(0.0f, lumo::_TWO_PI);
        const lumo::Vector2 velocity = attacker->GetCurrentMotionXY();
        if (velocity.GetLength() > _RESTING_SPEED) {
            // Back on the side the attacker came from, within a quarter turn either way.
            angle = (-velocity).GetAngle() + lumo::Random(-lumo::_HALF_PI, lumo::_HALF_PI);
        }
        auto* position = attacker->GetEntity()->GetComponentIfExists<PositionComponent>();
        // The attacker starts arenaRadius - 2 m from the centre, so an arena radius of 12 m puts
        // it 10 m out.
        position->position =
            lumo::Vector2(arenaRadius - _ATTACKER_START_INSET, 0.0f).GetRotated(angle);
    }
    for (SkirmoCharacter* defender : GetCharacters(TEAM_DEFENDER)) {
        auto* position = defender->GetEntity()->GetComponentIfExists<PositionComponent>();
        // Each defender starts 5 m from the centre at its own random angle, and nothing keeps two
        // defenders apart.
        position->position = lumo::Vector2(_DEFENDER_START_RADIUS, 0.0f)
                                 .GetRotated(lumo::Random(0.0f, lumo::_TWO_PI));
    }
    // Each round restarts the defenders' wait from the difficulty's tuning.
    defenderWait_ms = GetDefenderTuning().startDelay_ms;
}

void SkirmoMinigame::StopSkirmo() {
    // Only emits stopSignal; nothing is torn down here.
    stopSignal();
}

e_SkirmoDifficulty SkirmoMinigame::GetDifficulty() const {
    return difficulty;
}

const SkirmoDefenderTuning& SkirmoMinigame::GetDefenderTuning() const {
    // The :: prefix calls the free function of the same name for this difficulty, instead of this
    // member.
    return ::GetDefenderTuning(difficulty);
}

Stage* SkirmoMinigame::GetStage() {
    return stage.get();
}

float SkirmoMinigame::GetArenaRadius() const {
    return arenaRadius;
}

// The context viewport height divided by the context pixels per internal pixel gives the viewport
// height in internal pixels, for example 1080 / 6 = 180.
float GetCameraZDistanceForSameSizedPixels(lumo::Game* game) {
    return static_cast<float>(game->GetMainViewport().size.y) /
           static_cast<float>(game->GetContextPixelsPerInternalPixel());
}
