#ifndef MINIGAME_SKIRMO_SKIRMODIFFICULTY_H
#define MINIGAME_SKIRMO_SKIRMODIFFICULTY_H

#include <optional>
#include <string>

// How hard the defenders play. The player's own character is the same at every level.
enum e_SkirmoDifficulty : int { DIFFICULTY_CALM = 0, DIFFICULTY_NORMAL = 1, DIFFICULTY_FIERCE = 2 };

// The numbers the defenders play by at one level.
struct SkirmoDefenderTuning {
    // After each placement the defenders stand still this long, ms of play.
    unsigned int startDelay_ms;
    // Walking speed at full input, m/s.
    float walkSpeed;
    // Speed a dash adds at its middle, m/s.
    float dashPeakSpeed;
    // Least physics time between the starts of two dashes, ms.
    unsigned int dashCooldown_ms;
    // The leading defender lunges when the attacker is closer than this, metres.
    float dashDistance;
};

// One table row per level; Normal is the minigame as it always was.
const SkirmoDefenderTuning& GetDefenderTuning(e_SkirmoDifficulty difficulty);

// The value of the setting: "calm", "normal" or "fierce".
const char* GetDifficultyName(e_SkirmoDifficulty difficulty);
// What the player reads: "Calm", "Normal" or "Fierce".
const char* GetDifficultyLabel(e_SkirmoDifficulty difficulty);
// The level a setting's value names; none for anything else.
std::optional<e_SkirmoDifficulty> ParseDifficultyName(const std::string& name);

#endif
