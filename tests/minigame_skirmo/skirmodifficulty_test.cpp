#include "minigame_skirmo/skirmodifficulty.h"

#include <gtest/gtest.h>

#include <string>

#include "common/stdoutcapture.h"
#include "lumo/properties.h"

TEST(SkirmoDifficulty, OneRowOfNumbersPerLevelWithNormalAsTheGameAlwaysWas) {
    const struct {
        e_SkirmoDifficulty level;
        const char* name;
        const char* label;
        SkirmoDefenderTuning tuning;
    } levels[] = {
        {DIFFICULTY_CALM, "calm", "Calm", {2000, 2.5f, 7.0f, 2000, 2.0f}},
        {DIFFICULTY_NORMAL, "normal", "Normal", {0, 10.0f, 13.0f, 1200, 3.0f}},
        {DIFFICULTY_FIERCE, "fierce", "Fierce", {0, 10.0f, 13.0f, 900, 4.0f}},
    };
    for (const auto& level : levels) {
        const SkirmoDefenderTuning& tuning = GetDefenderTuning(level.level);
        EXPECT_EQ(level.tuning.startDelay_ms, tuning.startDelay_ms) << level.name;
        EXPECT_EQ(level.tuning.walkSpeed, tuning.walkSpeed) << level.name;
        EXPECT_EQ(level.tuning.dashPeakSpeed, tuning.dashPeakSpeed) << level.name;
        EXPECT_EQ(level.tuning.dashCooldown_ms, tuning.dashCooldown_ms) << level.name;
        EXPECT_EQ(level.tuning.dashDistance, tuning.dashDistance) << level.name;
        EXPECT_STREQ(level.name, GetDifficultyName(level.level));
        EXPECT_STREQ(level.label, GetDifficultyLabel(level.level));
        EXPECT_EQ(level.level, ParseDifficultyName(level.name));
    }
}

TEST(SkirmoDifficulty, TheSettingNamesALevelOrFallsBackToNormalWithALine) {
    const struct {
        const char* value;  // of the setting; none when null
        e_SkirmoDifficulty expected;
        const char* printed;
    } cases[] = {
        {nullptr, DIFFICULTY_NORMAL, ""},
        {"calm", DIFFICULTY_CALM, ""},
        {"fierce", DIFFICULTY_FIERCE, ""},
        {"Fierce", DIFFICULTY_NORMAL,
         "gameplay_difficulty \"Fierce\" is not calm, normal or fierce: playing normal\n"},
        {"2", DIFFICULTY_NORMAL,
         "gameplay_difficulty \"2\" is not calm, normal or fierce: playing normal\n"},
    };
    for (const auto& c : cases) {
        lumo::Properties configuration;
        if (c.value != nullptr) {
            configuration.Set("gameplay_difficulty", std::string(c.value));
        }
        const std::string shown = c.value != nullptr ? c.value : "(none)";
        e_SkirmoDifficulty level = DIFFICULTY_CALM;
        EXPECT_EQ(c.printed, PrintedBy([&] { level = ReadDifficulty(configuration); }))
            << shown;
        EXPECT_EQ(c.expected, level) << shown;
    }
    EXPECT_FALSE(ParseDifficultyName(""));
}
