/*
 * Checks the three difficulty levels: each level's defender numbers, its setting name and shown
 * label, and that a name parses back to its level. The second test builds settings over an
 * in-memory properties file and declares the application's settings on them. It then reads the
 * difficulty text, capturing what the read prints; only the exact lower-case names are accepted.
 */
#include "minigame_skirmo/skirmodifficulty.h"

#include <gtest/gtest.h>

#include <string>

#include "common/stdoutcapture.h"
#include "lumo/properties.h"
#include "lumo/settings.h"
#include "pendrasettings.h"

TEST(SkirmoDifficulty, OneRowOfNumbersPerLevelWithNormalAsTheGameAlwaysWas) {
    const struct {
        e_SkirmoDifficulty level;
        const char* name;
        const char* label;
        SkirmoDefenderTuning tuning;
    } levels[] = {
        {DIFFICULTY_CALM, "calm", "Calm", {2000, 2.2f, 7.0f, 2000, 2.0f}},
        {DIFFICULTY_NORMAL, "normal", "Normal", {0, 10.0f, 13.0f, 1200, 3.0f}},
        {DIFFICULTY_FIERCE, "fierce", "Fierce", {0, 10.0f, 13.0f, 900, 4.0f}},
    };
    for (const auto& level : levels) {
        // Fields are compared one at a time, so a failure names the field and, through the
        // streamed name, the level.
        const SkirmoDefenderTuning& tuning = GetDefenderTuning(level.level);
        EXPECT_EQ(level.tuning.startDelay_ms, tuning.startDelay_ms) << level.name;
        EXPECT_EQ(level.tuning.walkSpeed, tuning.walkSpeed) << level.name;
        EXPECT_EQ(level.tuning.dashPeakSpeed, tuning.dashPeakSpeed) << level.name;
        EXPECT_EQ(level.tuning.dashCooldown_ms, tuning.dashCooldown_ms) << level.name;
        EXPECT_EQ(level.tuning.dashDistance, tuning.dashDistance) << level.name;
        EXPECT_STREQ(level.name, GetDifficultyName(level.level));
        EXPECT_STREQ(level.label, GetDifficultyLabel(level.level));
        // Parsing the setting name gives the level back, so name and parse stay inverse for every
        // level.
        EXPECT_EQ(level.level, ParseDifficultyName(level.name));
    }
}

// The level comes from the declared setting: one of the levels' names, or Normal with the
// registry's line for anything else.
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
         "gameplay_difficulty must be calm, normal or fierce, not \"Fierce\": using normal\n"},
        {"2", DIFFICULTY_NORMAL,
         "gameplay_difficulty must be calm, normal or fierce, not \"2\": using normal\n"},
    };
    for (const auto& c : cases) {
        lumo::Properties file;
        if (c.value != nullptr) {
            // Left unset in the null case, so the declared default applies and nothing is printed.
            file.Set(_SETTING_DIFFICULTY, std::string(c.value));
        }
        lumo::Settings settings(&file);
        // The settings are declared before the text is read, and only the read is captured, since
        // that is where the fallback line is printed.
        DeclarePendraSettings(settings);
        const std::string shown = c.value != nullptr ? c.value : "(none)";
        std::string text;
        // "Fierce" with a capital falls back, so the match is case-sensitive; the printed line
        // quotes the rejected value as given.
        EXPECT_EQ(c.printed, PrintedBy([&] { text = settings.GetText(_SETTING_DIFFICULTY); }))
            << shown;
        EXPECT_EQ(c.expected, ParseDifficultyName(text)) << shown;
    }
    EXPECT_FALSE(ParseDifficultyName(""));
}
