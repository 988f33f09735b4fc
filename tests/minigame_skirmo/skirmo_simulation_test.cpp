#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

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

namespace {

// FNV-1a over the bytes of every value fed to it.
class TraceHash {
public:
    template <typename T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof value; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    }
    void Add(const lumo::Vector2& v) {
        Add(v.x);
        Add(v.y);
    }
    unsigned long long Get() const { return hash; }

private:
    unsigned long long hash = 14695981039346656037ull;
};

struct Trace {
    unsigned long long hash;
    std::vector<e_SkirmoRoundOutcome> rounds;
};

// Every character's place, height, velocity, facing and move after each of 3000 steps, with the
// keys of the script or none, and the round endings in order.
Trace RecordTrace(bool scripted, const std::string& configText = "") {
    SkirmoArena arena(20240601, configText);
    SkirmoMinigame& minigame = *arena.minigame;
    Trace trace;
    TraceHash hash;
    minigame.roundEndedSignal.connect(
        [&trace](e_SkirmoRoundOutcome outcome) { trace.rounds.push_back(outcome); });
    unsigned int step = 0;
    arena.game.onPhysicsStep = [&] {
        if (scripted) {
            for (const auto& [key, held] : ScriptedKeys(step)) {
                held ? arena.PressKey(key) : arena.ReleaseKey(key);
            }
            if (step == 725) {
                minigame.Unpause();
            }
        }
        minigame.StepPhysicsTime();
        for (e_SkirmoTeam team : {TEAM_ATTACKER, TEAM_DEFENDER}) {
            for (SkirmoCharacter* character : minigame.GetCharacters(team)) {
                hash.Add(character->GetCurrentPositionXY());
                hash.Add(SkirmoArena::PlaceOf(character)->z);
                hash.Add(character->GetCurrentMotionXY());
                hash.Add(character->GetFacingAngle());
                hash.Add(static_cast<int>(character->GetActiveMoveType()));
            }
        }
        ++step;
    };
    arena.game.RunUntilPhysicsTime(3000 * _STEP_MS);
    trace.hash = hash.Get();
    return trace;
}

}  // namespace

// The defenders' default level is the minigame as it always was: the same places, speeds, moves
// and round endings in every step, for a scripted player and for one who stands still.
TEST(SkirmoSimulation, NormalLevelRepeatsTheRecordedGameStepForStep) {
    const Trace scripted = RecordTrace(true);
    EXPECT_EQ(10905668099988801778ull, scripted.hash);
    EXPECT_EQ(std::vector<e_SkirmoRoundOutcome>({ROUND_LOST}), scripted.rounds);
    const Trace still = RecordTrace(false);
    EXPECT_EQ(14842549217413914192ull, still.hash);
    EXPECT_EQ(std::vector<e_SkirmoRoundOutcome>(11, ROUND_LOST), still.rounds);
}

namespace {

// Play time until the first round ends for a player who never touches a key, up to limit_ms;
// limit_ms when none ends.
unsigned int FirstRoundEndOfAStillPlayer(unsigned int seed, const char* level,
                                         unsigned int limit_ms) {
    SkirmoArena arena(seed, std::string("\"gameplay_difficulty\" \"") + level + "\"\n");
    unsigned int ended_ms = limit_ms;
    arena.minigame->roundEndedSignal.connect([&](e_SkirmoRoundOutcome) {
        ended_ms = std::min(ended_ms, arena.game.GetPhysicsTime_ms());
    });
    arena.game.onPhysicsStep = [&] { arena.minigame->StepPhysicsTime(); };
    arena.game.RunUntilPhysicsTime(limit_ms);
    return ended_ms;
}

}  // namespace

// Calm defenders wait 2 s after each placement and then come slowly: a new player who has not
// found the keys yet keeps their place for 5 s, where the default level knocks them out sooner.
TEST(SkirmoSimulation, AtCalmAPlayerStandingStillKeepsTheirPlaceForFiveSeconds) {
    const unsigned int limit_ms = 5000;
    unsigned int knockedOutAtNormal = 0;
    for (unsigned int seed = 1; seed <= 30; ++seed) {
        EXPECT_EQ(limit_ms, FirstRoundEndOfAStillPlayer(seed, "calm", limit_ms)) << seed;
        knockedOutAtNormal += FirstRoundEndOfAStillPlayer(seed, "normal", limit_ms) < limit_ms;
    }
    EXPECT_GT(knockedOutAtNormal, 20u);
}

namespace {

// Dashes the defenders start against the scripted player in 20 s of play.
unsigned int DefenderDashesAgainstTheScript(unsigned int seed, const char* level) {
    SkirmoArena arena(seed, std::string("\"gameplay_difficulty\" \"") + level + "\"\n");
    unsigned int dashes = 0;
    for (SkirmoCharacter* defender : arena.defenders) {
        defender->moveStartedSignal.connect(
            [&](e_SkirmoMoveType type) { dashes += type == MOVE_DASH ? 1 : 0; });
    }
    unsigned int step = 0;
    arena.game.onPhysicsStep = [&] {
        for (const auto& [key, held] : ScriptedKeys(step++)) {
            if (key != SDLK_ESCAPE) {
                held ? arena.PressKey(key) : arena.ReleaseKey(key);
            }
        }
        arena.minigame->StepPhysicsTime();
    };
    arena.game.RunUntilPhysicsTime(20000);
    return dashes;
}

}  // namespace

TEST(SkirmoSimulation, FierceDefendersDashMoreOftenThanNormalOnes) {
    unsigned int normal = 0;
    unsigned int fierce = 0;
    for (unsigned int seed = 1; seed <= 5; ++seed) {
        normal += DefenderDashesAgainstTheScript(seed, "normal");
        fierce += DefenderDashesAgainstTheScript(seed, "fierce");
    }
    EXPECT_GT(fierce, normal + normal / 5) << "normal " << normal;
}
