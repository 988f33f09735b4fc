#include "minigame_skirmo/skirmodifficulty.h"

#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmocomputercharactercontroller.h"
#include "minigame_skirmo/skirmodashmove.h"

namespace {

struct Level {
    const char* name;
    const char* label;
    SkirmoDefenderTuning tuning;
};

// By e_SkirmoDifficulty. Calm gives a player who stands still at least 5 s in every placement:
// 2 s of waiting, then a slow walk and a short, slow lunge from close by.
const Level _LEVELS[] = {
    // delay, walk speed, dash peak, dash cool-down, lunge distance
    {"calm", "Calm", {2000, 2.2f, 7.0f, 2000, 2.0f}},
    {"normal",
     "Normal",
     {0, _SKIRMO_PLAYERCHARACTER_MAX_VELOCITY, _SKIRMO_DASH_PEAK_SPEED, _SKIRMO_DASH_COOLDOWN_MS,
      _SKIRMO_DEFENDER_DASH_DISTANCE}},
    {"fierce", "Fierce", {0, 10.0f, 13.0f, 900, 4.0f}},
};

}  // namespace

const SkirmoDefenderTuning& GetDefenderTuning(e_SkirmoDifficulty difficulty) {
    return _LEVELS[difficulty].tuning;
}

const char* GetDifficultyName(e_SkirmoDifficulty difficulty) {
    return _LEVELS[difficulty].name;
}

const char* GetDifficultyLabel(e_SkirmoDifficulty difficulty) {
    return _LEVELS[difficulty].label;
}

std::optional<e_SkirmoDifficulty> ParseDifficultyName(const std::string& name) {
    for (int level = DIFFICULTY_CALM; level <= DIFFICULTY_FIERCE; ++level) {
        if (name == _LEVELS[level].name) {
            return static_cast<e_SkirmoDifficulty>(level);
        }
    }
    return std::nullopt;
}
