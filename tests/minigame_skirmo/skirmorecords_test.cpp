/*
 * Checks the per-level round records kept in a quoted key-value text file. It covers how a file
 * found at start is read or refused, which keys survive a save, how win streaks and best streaks
 * are counted and announced, and when the file and its folder are written. Each test works in its
 * own temporary folder. A records object reads its file when constructed and, while saving, writes
 * it again after RecordRound. Printed output is captured to check the one line given for each
 * problem.
 */
#include "minigame_skirmo/skirmorecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "common/stdoutcapture.h"
#include "common/tempfolder.h"

namespace {

// A missing file gives an empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// What a records file at start leads to: the records read, a line or none, and whether the file
// is written at the end of the next round.
TEST(SkirmoRecords, FileAtStartIsReadOrRefusedWithOneLineAndThenLeftAlone) {
    struct Case {
        const char* name;
        // Nothing when no file is there; a folder stands for a file that cannot be read.
        std::optional<std::string> text;
        bool folder;
        unsigned int normalWon;
        const char* line;  // the start of the one line printed, or "" for none
        bool saved;
    };
    // Empty text or blank lines are accepted. Any line that is not a key with a non-negative count
    // refuses the whole file and turns saving off, and the refused file is left as it was.
    const Case cases[] = {
        {"missing", std::nullopt, false, 0, "", true},
        {"empty", "", false, 0, "", true},
        {"blank lines and records", "\n\"normal_rounds_won\" \"4\"\n  \n", false, 4, "", true},
        {"garbage", "\x89PNG\r\n\x1a\n\x01\x02", false, 0, "could not read records file", false},
        {"a count that is no number", "\"normal_rounds_won\" \"many\"\n", false, 0,
         "could not read records file", false},
        {"a negative count", "\"normal_rounds_lost\" \"-3\"\n", false, 0,
         "could not read records file", false},
        {"unreadable", std::nullopt, true, 0, "could not read records file", false},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp.File("pendra.records");
        if (c.text) {
            // Written in binary so the garbage bytes, \r\n included, reach the file unchanged.
            std::ofstream(path, std::ios::binary) << *c.text;
        }
        if (c.folder) {
            // A folder at the file's path makes the read fail with no file content at all.
            std::filesystem::create_directory(path);
        }
        std::optional<SkirmoRecords> records;
        const std::string printed = PrintedBy([&] { records.emplace(path); });
        // find returns 0 when the printed text starts with the expected line. For an empty line it
        // returns 0 for any text, so the next check tests emptiness.
        EXPECT_EQ(0u, printed.find(c.line)) << c.name << ": " << printed;
        EXPECT_EQ(std::string(c.line).empty(), printed.empty()) << c.name << ": " << printed;
        EXPECT_EQ(c.normalWon, records->Get(DIFFICULTY_NORMAL).won) << c.name;
        EXPECT_EQ(c.saved, records->IsSaving()) << c.name;

        // A folder cannot be read back as text; its check below is that it is still a folder.
        const std::string before = c.folder ? "" : ReadFile(path);
        // Recording prints nothing even with saving off, and the loss counts in memory either way.
        EXPECT_EQ("", PrintedBy([&] { records->RecordRound(DIFFICULTY_NORMAL, false); })) << c.name;
        EXPECT_EQ(1u, records->Get(DIFFICULTY_NORMAL).lost) << c.name;
        if (c.saved) {
            EXPECT_NE(std::string::npos, ReadFile(path).find("\"normal_rounds_lost\" \"1\"\n"))
                << c.name;
        } else if (!c.folder) {
            EXPECT_EQ(before, ReadFile(path)) << c.name;
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(path)) << c.name;
        }
    }
}

TEST(SkirmoRecords, KeysOfLaterVersionsAndOtherLevelsAreKept) {
    TempFolder temp;
    const std::string path = temp.File("pendra.records");
    std::ofstream(path) << "\"fierce_rounds_won\" \"7\"\n"
                           "\"normal_rounds_won\" \"4\"\n"
                           "\"zen_minutes_played\" \"90\"\n";
    SkirmoRecords records(path);
    records.RecordRound(DIFFICULTY_NORMAL, true);
    // Unknown and other-level keys are written back as read, and all keys come out sorted. A save
    // writes every key of the level played, zeros included.
    EXPECT_EQ(
        "\"fierce_rounds_won\" \"7\"\n"
        "\"normal_best_streak\" \"1\"\n"
        "\"normal_rounds_lost\" \"0\"\n"
        "\"normal_rounds_won\" \"5\"\n"
        "\"zen_minutes_played\" \"90\"\n",
        ReadFile(path));
    // A fresh object reading the saved file still finds the other level's count.
    EXPECT_EQ(7u, SkirmoRecords(path).Get(DIFFICULTY_FIERCE).won);
}

// Each level keeps its own streak; a loss ends it; the best streak is announced once, when the
// streak under way first passes the best that stood when it began.
TEST(SkirmoRecords, StreaksCountWinsInARowAndAnnounceABeatenBestOnce) {
    TempFolder temp;
    const std::string path = temp.File("pendra.records");
    std::ofstream(path) << "\"normal_best_streak\" \"2\"\n";
    SkirmoRecords records(path);
    // Normal starts with a best of 2, so its third win in a row beats it and is announced, while
    // the fourth raises the best silently. Calm starts with no best: its first run sets a best of
    // 2 unannounced, a later run of 2 only ties, and its run of 3 is announced.
    const struct {
        e_SkirmoDifficulty level;
        bool won;
        unsigned int streak;
        unsigned int best;
        bool beaten;
    } rounds[] = {
        {DIFFICULTY_NORMAL, true, 1, 2, false}, {DIFFICULTY_NORMAL, true, 2, 2, false},
        {DIFFICULTY_CALM, true, 1, 1, false},   {DIFFICULTY_NORMAL, true, 3, 3, true},
        {DIFFICULTY_NORMAL, true, 4, 4, false}, {DIFFICULTY_NORMAL, false, 0, 4, false},
        {DIFFICULTY_CALM, true, 2, 2, false},   {DIFFICULTY_NORMAL, true, 1, 4, false},
        {DIFFICULTY_CALM, false, 0, 2, false},  {DIFFICULTY_CALM, true, 1, 2, false},
        {DIFFICULTY_CALM, true, 2, 2, false},   {DIFFICULTY_CALM, true, 3, 3, true},
    };
    int index = 0;
    for (const auto& round : rounds) {
        EXPECT_EQ(round.beaten, records.RecordRound(round.level, round.won)) << index;
        EXPECT_EQ(round.streak, records.GetStreak(round.level)) << index;
        EXPECT_EQ(round.best, records.Get(round.level).bestStreak) << index;
        ++index;
    }
    // A new object rereads the file: counts and best streak persist, but the streak under way does
    // not.
    const SkirmoLevelRecord normal = SkirmoRecords(path).Get(DIFFICULTY_NORMAL);
    EXPECT_EQ(5u, normal.won);
    EXPECT_EQ(1u, normal.lost);
    EXPECT_EQ(4u, normal.bestStreak);
    EXPECT_EQ(0u, SkirmoRecords(path).GetStreak(DIFFICULTY_NORMAL));
}

TEST(SkirmoRecords, WithoutAPathNothingIsWritten) {
    TempFolder temp;
    // An empty path turns saving off, yet RecordRound still counts the win.
    SkirmoRecords records("");
    EXPECT_FALSE(records.IsSaving());
    EXPECT_FALSE(records.RecordRound(DIFFICULTY_FIERCE, true));
    EXPECT_EQ(1u, records.Get(DIFFICULTY_FIERCE).won);
    // Nothing appears in the temporary folder.
    EXPECT_TRUE(temp.Entries().empty());
}

TEST(SkirmoRecords, MakesTheFolderOnTheFirstSaveOrSaysOnceThatItCannot) {
    TempFolder temp;
    // Two missing folder levels are made on the first save.
    SkirmoRecords records(temp.File("data/pendra/pendra.records"));
    records.RecordRound(DIFFICULTY_CALM, true);
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.File("data/pendra/pendra.records")));

    // Nothing there, and nothing can be made there.
    SkirmoRecords blocked("/proc/self/pendra_test/pendra.records");
    EXPECT_EQ(0u, PrintedBy([&] {
                      blocked.RecordRound(DIFFICULTY_CALM, true);
                  }).find("could not create the records folder /proc/self/pendra_test: "));
    EXPECT_EQ("", PrintedBy([&] { blocked.RecordRound(DIFFICULTY_CALM, true); }));
    EXPECT_EQ(2u, blocked.Get(DIFFICULTY_CALM).won);
}
