#ifndef MINIGAME_SKIRMO_SKIRMORECORDS_H
#define MINIGAME_SKIRMO_SKIRMORECORDS_H

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "minigame_skirmo/skirmodifficulty.h"

// What the rounds of one level add up to, over every run.
struct SkirmoLevelRecord {
    unsigned int won = 0;
    unsigned int lost = 0;
    // The most rounds won one after the other.
    unsigned int bestStreak = 0;
};

// Reads the lines of a records file into entries (key to value). The reason, when a line is no
// "key" "value" line (blank lines aside) or a count is no whole number; entries then hold what
// came before it.
std::optional<std::string> ParseRecordLines(const std::vector<std::string>& lines,
                                            std::map<std::string, std::string>& entries);

// The player's records per level, kept in a file of "key" "value" lines as the settings are
// ("normal_rounds_won", "normal_rounds_lost", "normal_best_streak", ...). Keys it does not know,
// such as those of a later version, are kept and written back. The winning streak under way
// lives in memory: it starts at 0 with every run.
class SkirmoRecords {
public:
    // Reads the file at path; "" keeps the records in memory only. A file that cannot be read or
    // parsed gives one line, and the records start fresh and are not written during this run.
    explicit SkirmoRecords(const std::string& path);

    // Counts a round of the level and saves the file, replacing it as a whole. True when the win
    // makes the streak under way longer than the best one that stood when it began, once per
    // streak and only when there was a best streak to beat.
    bool RecordRound(e_SkirmoDifficulty level, bool won);

    SkirmoLevelRecord Get(e_SkirmoDifficulty level) const;
    // Rounds won in a row at the level, up to now.
    unsigned int GetStreak(e_SkirmoDifficulty level) const;
    // False after a file that could not be read or parsed, and without a path.
    bool IsSaving() const;

private:
    void Set(e_SkirmoDifficulty level, const SkirmoLevelRecord& record);
    void Save();

    std::string path;
    bool saving = false;
    // Every entry of the file, the unknown ones too.
    std::map<std::string, std::string> entries;
    std::array<unsigned int, 3> streaks{};
    // The best streak when the streak under way began.
    std::array<unsigned int, 3> bestBeforeStreak{};
};

#endif
