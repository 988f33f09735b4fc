/*
 * Keeps each level's win, loss and best-streak counts in a map from key to value, read from and
 * written back to a text file of property lines. The constructor reads the file once and checks
 * only the known record keys as whole numbers. RecordRound changes the counts through Get and Set
 * and then saves the whole map. The streak under way and the best streak at its start live only in
 * memory arrays indexed by level.
 */
#include "minigame_skirmo/skirmorecords.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "lumo/properties.h"
#include "lumo/settingsfile.h"
#include "lumo/textfile.h"

namespace {

const char* const _WON_SUFFIX = "_rounds_won";
const char* const _LOST_SUFFIX = "_rounds_lost";
const char* const _BEST_STREAK_SUFFIX = "_best_streak";

// Builds a record key from the level's name and a suffix; checking, reading and writing all use
// the same keys.
std::string Key(e_SkirmoDifficulty level, const char* suffix) {
    return std::string(GetDifficultyName(level)) + suffix;
}

bool IsRecordKey(const std::string& key) {
    for (int level = DIFFICULTY_CALM; level <= DIFFICULTY_FIERCE; ++level) {
        for (const char* suffix : {_WON_SUFFIX, _LOST_SUFFIX, _BEST_STREAK_SUFFIX}) {
            if (key == Key(static_cast<e_SkirmoDifficulty>(level), suffix)) {
                return true;
            }
        }
    }
    return false;
}

// Decimal digits only, within an unsigned int.
bool IsCount(const std::string& value) {
    // Ten digits keep the value well inside strtoull's range, so the comparison with UINT_MAX is
    // exact; leading zeros count towards the ten.
    if (value.empty() || value.size() > 10 ||
        !std::all_of(value.begin(), value.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return false;
    }
    return std::strtoull(value.c_str(), nullptr, 10) <= UINT_MAX;
}

bool IsBlank(const std::string& line) {
    return std::all_of(line.begin(), line.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// A missing key reads as 0, so a level never played has an all-zero record.
unsigned int ReadCount(const std::map<std::string, std::string>& entries, const std::string& key) {
    const auto entry = entries.find(key);
    return entry == entries.end()
               ? 0u
               : static_cast<unsigned int>(std::strtoul(entry->second.c_str(), nullptr, 10));
}

}  // namespace

std::optional<std::string> ParseRecordLines(const std::vector<std::string>& lines,
                                            std::map<std::string, std::string>& entries) {
    std::string key;
    std::string value;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) {
            continue;
        }
        const std::string where = "line " + std::to_string(i + 1);
        if (!lumo::ParsePropertyLine(lines[i], key, value)) {
            return where + " is not a \"key\" \"value\" line";
        }
        if (IsRecordKey(key) && !IsCount(value)) {
            return where + ": " + key + " is not a whole number";
        }
        // A repeated key keeps its last value; unknown keys are stored unchecked so that they
        // survive a save.
        entries[key] = value;
    }
    return std::nullopt;
}

SkirmoRecords::SkirmoRecords(const std::string& path) : path(path) {
    if (path.empty()) {
        return;
    }
    std::vector<std::string> lines;
    const lumo::TextFileReading reading = lumo::ReadTextFileLines(path, lines);
    std::optional<std::string> failure;
    // Any other status goes on to parse whatever lines were read.
    if (reading.status == lumo::TEXTFILE_REFUSED) {
        failure = reading.reason;
    } else {
        failure = ParseRecordLines(lines, entries);
    }
    if (failure) {
        printf(
            "could not read records file %s: %s; records start afresh and are not saved this "
            "run\n",
            path.c_str(), failure->c_str());
        // Drops what parsing stored before the bad line, so the run starts from zero records.
        entries.clear();
        return;
    }
    saving = true;
}

bool SkirmoRecords::RecordRound(e_SkirmoDifficulty level, bool won) {
    SkirmoLevelRecord record = Get(level);
    unsigned int& streak = streaks[level];
    bool beaten = false;
    if (won) {
        ++record.won;
        // A new streak takes a snapshot of the best as it stood, so beating it is judged against
        // that value even as bestStreak rises: with a best of 3, the fourth win in a row returns
        // true and the fifth does not.
        if (streak == 0) {
            bestBeforeStreak[level] = record.bestStreak;
        }
        ++streak;
        beaten = bestBeforeStreak[level] > 0 && streak == bestBeforeStreak[level] + 1;
        record.bestStreak = std::max(record.bestStreak, streak);
    } else {
        ++record.lost;
        streak = 0;
    }
    Set(level, record);
    Save();
    return beaten;
}

SkirmoLevelRecord SkirmoRecords::Get(e_SkirmoDifficulty level) const {
    SkirmoLevelRecord record;
    record.won = ReadCount(entries, Key(level, _WON_SUFFIX));
    record.lost = ReadCount(entries, Key(level, _LOST_SUFFIX));
    record.bestStreak = ReadCount(entries, Key(level, _BEST_STREAK_SUFFIX));
    return record;
}

unsigned int SkirmoRecords::GetStreak(e_SkirmoDifficulty level) const {
    return streaks[level];
}

bool SkirmoRecords::IsSaving() const {
    return saving;
}

void SkirmoRecords::Set(e_SkirmoDifficulty level, const SkirmoLevelRecord& record) {
    entries[Key(level, _WON_SUFFIX)] = std::to_string(record.won);
    entries[Key(level, _LOST_SUFFIX)] = std::to_string(record.lost);
    entries[Key(level, _BEST_STREAK_SUFFIX)] = std::to_string(record.bestStreak);
}

void SkirmoRecords::Save() {
    if (!saving) {
        return;
    }
    // A folder that cannot be made is said once; the records then stay in memory.
    if (!lumo::CreateFolderOfFile(path, "records")) {
        saving = false;
        return;
    }
    // Writes every entry, the unknown keys too; a failed write is printed on every save, and
    // saving stays on.
    const std::string failure = lumo::ReplaceTextFile(path, lumo::FormatPropertyLines(entries));
    if (!failure.empty()) {
        printf("could not save records file %s: %s\n", path.c_str(), failure.c_str());
    }
}
