#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmotestgame.h"

namespace {
const unsigned int _STEPS = 2000;
const unsigned int _STEP_MS = 8;
const float _MAX_DISTANCE = 40.0f;  // metres from the centre
const float _MAX_SPEED = 50.0f;     // m/s

// The keys held in a step: the arrows change every 60 steps, s is held for 10 steps out of every
// 150, and Escape is pressed once; the minigame is resumed 20 steps later.
std::map<SDL_Keycode, bool> ScriptedKeys(unsigned int step) {
    const SDL_Keycode arrows[][2] = {{SDLK_RIGHT, 0},         {SDLK_UP, SDLK_LEFT},   {0, 0},
                                     {SDLK_DOWN, 0},          {SDLK_LEFT, 0},         {SDLK_UP, 0},
                                     {SDLK_DOWN, SDLK_RIGHT}, {SDLK_LEFT, SDLK_RIGHT}};
    const auto& held = arrows[(step / 60) % 8];
    std::map<SDL_Keycode, bool> keys;
    for (SDL_Keycode arrow : {SDLK_RIGHT, SDLK_LEFT, SDLK_UP, SDLK_DOWN}) {
        keys[arrow] = arrow == held[0] || arrow == held[1];
    }
    keys[SDLK_s] = step % 150 < 10;
    keys[SDLK_ESCAPE] = step >= 700 && step < 705;
    return keys;
}

bool IsFinite(const lumo::Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

TEST(SkirmoSimulation, ScriptedPlayStaysFiniteAndInsideTheArena) {
    SkirmoArena arena(20240601);
    SkirmoMinigame& minigame = *arena.minigame;
    std::map<SkirmoCharacter*, e_SkirmoMoveType> lastMove;
    unsigned int step = 0, pausedSteps = 0, dashes = 0, hurts = 0, resets = 0;
    lumo::Vector2 lastAttacker = arena.attacker->GetCurrentPositionXY();

    arena.game.onPhysicsStep = [&] {
        for (const auto& [key, held] : ScriptedKeys(step)) {
            held ? arena.PressKey(key) : arena.ReleaseKey(key);
        }
        if (step == 725) {
            minigame.Unpause();
        }
        minigame.StepPhysicsTime();
        if (step % 50 == 0) {
            minigame.StepGraphicsTime();
        }
        pausedSteps += minigame.IsPaused() ? 1 : 0;

        for (Entity* entity : minigame.GetStage()->GetEntitiesWithComponent(COMPONENT_POSITION)) {
            auto* position = entity->GetComponentIfExists<PositionComponent>();
            ASSERT_TRUE(IsFinite(position->position) && std::isfinite(position->z)) << step;
            ASSERT_LE(position->position.GetLength(), _MAX_DISTANCE) << step;
            ASSERT_GE(position->z, 0.0f) << step;
            if (auto* motion = entity->GetComponentIfExists<MotionComponent>()) {
                ASSERT_TRUE(IsFinite(motion->velocity)) << step;
                ASSERT_LE(motion->velocity.GetLength(), _MAX_SPEED) << step;
            }
        }
        const lumo::Vector2 attacker = arena.attacker->GetCurrentPositionXY();
        // A round ends as soon as the attacker leaves, so it is never far outside.
        ASSERT_LE(attacker.GetLength(), minigame.GetArenaRadius() + 0.5f) << step;
        resets += attacker.GetDistance(lastAttacker) > 3.0f ? 1 : 0;
        lastAttacker = attacker;

        for (SkirmoCharacter* character : arena.defenders) {
            lastMove.emplace(character, MOVE_WALK);
        }
        lastMove.emplace(arena.attacker, MOVE_WALK);
        for (auto& [character, move] : lastMove) {
            const e_SkirmoMoveType now = character->GetActiveMoveType();
            dashes += now == MOVE_DASH && move != MOVE_DASH ? 1 : 0;
            hurts += now == MOVE_HURT && move != MOVE_HURT ? 1 : 0;
            move = now;
        }
        ++step;
    };
    arena.game.RunUntilPhysicsTime(_STEPS * _STEP_MS);

    EXPECT_EQ(step, _STEPS);
    // The script exercised what it is meant to: the pause, dashes, hits and new rounds.
    EXPECT_EQ(pausedSteps, 725u - 700u);
    EXPECT_GT(dashes, 5u);
    EXPECT_GT(hurts, 0u);
    EXPECT_GT(resets, 0u);
}
