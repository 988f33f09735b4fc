// Runs the whole application on SDL's dummy drivers for a number of physics steps, stepped
// directly instead of by the wall clock, with seeded random key presses and window sizes, and
// checks after every step that each character's position and velocity are finite.
//
//   pendra_soak [STEPS] [SEED]     defaults: 450000 steps, seed 1
//
// Exit status 0 when every step held, 1 on the first non-finite value, 2 on a bad argument.

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "common/pendratestgame.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmocharacter.h"
#include "world/components.h"
#include "world/entity.h"

namespace {

// Menus, start, pause, resume, leave, dashes: every key the game reads.
const SDL_Keycode _KEYS[] = {SDLK_RETURN, SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT,
                             SDLK_UP,     SDLK_DOWN,   SDLK_s};
const unsigned int _STEPS_PER_FRAME = 8;
const unsigned int _MAX_WINDOW_EXTENT = 1280;

struct SoakOptions {
    unsigned long steps = 450000;
    unsigned long seed = 1;
};

bool ParseCount(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0' && text[0] != '-';
}

bool ParseOptions(int argc, char* argv[], SoakOptions& options) {
    if (argc > 3) {
        return false;
    }
    return (argc < 2 || ParseCount(argv[1], options.steps)) &&
           (argc < 3 || ParseCount(argv[2], options.seed));
}

bool IsFinite(const lumo::Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The first character whose position or velocity is not finite, or null.
SkirmoCharacter* FindNonFiniteCharacter(SkirmoMinigame* minigame) {
    for (e_SkirmoTeam team : {TEAM_ATTACKER, TEAM_DEFENDER}) {
        for (SkirmoCharacter* character : minigame->GetCharacters(team)) {
            Entity* entity = character->GetEntity();
            const auto* place = entity->GetComponentIfExists<PositionComponent>();
            const auto* motion = entity->GetComponentIfExists<MotionComponent>();
            if ((place && (!IsFinite(place->position) || !std::isfinite(place->z))) ||
                (motion && !IsFinite(motion->velocity))) {
                return character;
            }
        }
    }
    return nullptr;
}

// Random play: keys go down and up at random, mostly short taps and some long holds, and now
// and then the window takes a random size from 1 × 1 up.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned long seed)
        : random(static_cast<std::mt19937::result_type>(seed)) {}

    void Play(PendraTestGame& game) {
        for (SDL_Keycode key : _KEYS) {
            if (Chance(0.02)) {
                game.PressKey(key);
            } else if (Chance(0.05)) {
                game.ReleaseKey(key);
            }
        }
        if (Chance(0.0005)) {
            std::uniform_int_distribution<unsigned int> extent(1, _MAX_WINDOW_EXTENT);
            game.WindowResizedCallback(extent(random), extent(random));
        }
    }

private:
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    std::mt19937 random;
};

struct SoakResult {
    bool finite = true;
    unsigned long steps = 0;
    unsigned long minigamesStarted = 0;
    unsigned long quitsRequested = 0;
};

// The application lives only inside, so its farewell lines come before the summary.
SoakResult RunSoak(const SoakOptions& options) {
    srand(static_cast<unsigned int>(options.seed));
    PendraTestGame game;
    RandomPlayer player(options.seed);
    SoakResult result;
    bool wasRunning = false;
    for (; result.steps < options.steps; ++result.steps) {
        player.Play(game);
        // "Exit to DOS" asks to quit; the soak counts the request and goes on.
        if (game.PollEvents()) {
            ++result.quitsRequested;
        }
        game.RunPhysicsStep();
        if (result.steps % _STEPS_PER_FRAME == 0) {
            game.StepGraphicsTime();
        }
        SkirmoMinigame* minigame = game.GetSkirmo();
        if (minigame != nullptr && !wasRunning) {
            ++result.minigamesStarted;
        }
        wasRunning = minigame != nullptr;
        if (minigame != nullptr && FindNonFiniteCharacter(minigame) != nullptr) {
            result.finite = false;
            break;
        }
    }
    return result;
}

}  // namespace

int main(int argc, char* argv[]) {
    SoakOptions options;
    if (!ParseOptions(argc, argv, options)) {
        fprintf(stderr, "usage: %s [STEPS] [SEED]\n", argv[0]);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const SoakResult result = RunSoak(options);
    if (!result.finite) {
        fprintf(stderr, "soak: a character is not finite after step %lu (seed %lu)\n", result.steps,
                options.seed);
        return 1;
    }
    printf(
        "soak: %lu steps, seed %lu, %lu minigames started, %lu quit requests, every "
        "character finite\n",
        result.steps, options.seed, result.minigamesStarted, result.quitsRequested);
    return 0;
}
