/*
 * Keeps string settings in a key-sorted map, reads and writes them as lines of "key" "value" text,
 * and converts values to and from bool, float and int on access. LoadFile reads lines through
 * ReadLinesAndReport and parses each with ParsePropertyLine. It remembers both the path and
 * whether what is there may be replaced. SaveCurrentFile checks that flag before SaveFile writes
 * FormatPropertyLines through ReplaceTextFile. Entries that IsWritableEntry rejects stay in memory
 * but are left out of the saved and printed text.
 */
#include "lumo/properties.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "lumo/textfile.h"

namespace lumo {

namespace {

// The format has no escape: a double quote or line break would split the entry into other
// lines or entries when read back, and could overwrite the settings around it.
bool IsWritableEntry(const std::pair<const std::string, std::string>& entry) {
    const char* const forbidden = "\"\r\n";
    return entry.first.find_first_of(forbidden) == std::string::npos &&
           entry.second.find_first_of(forbidden) == std::string::npos;
}

// Reads the lines of path and prints why when it cannot; false when something exists at path
// that was not read and so must not be replaced.
bool ReadLinesAndReport(const std::string& path, std::vector<std::string>& lines) {
    const TextFileReading reading = ReadTextFileLines(path, lines);
    if (reading.status == TEXTFILE_ABSENT) {
        printf("file not found or empty! %s\n", path.c_str());
    } else if (reading.status == TEXTFILE_REFUSED) {
        printf("could not read configuration file %s: %s\n", path.c_str(), reading.reason.c_str());
    }
    // An absent file still counts as replaceable, so the first save can create it; only a refused
    // read blocks saving.
    return reading.status != TEXTFILE_REFUSED;
}

// Clamping before the cast matters because converting a double outside the int range is undefined
// in C++; e.g. 3.7 gives 3, -0.5 gives -1, 1e20 gives INT_MAX.
int FloorToInt(double value) {
    const double floored = std::floor(value);
    if (std::isnan(floored)) {
        return 0;
    }
    if (floored >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (floored <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(floored);
}

}  // namespace

bool ParsePropertyLine(const std::string& line, std::string& key, std::string& value) {
    // Positions of the first four double quotes, each searched after the one before; text after
    // the fourth is ignored. E.g. in "w" "640" the quotes sit at 0, 2, 4 and 8, giving a key
    // length of 1 and a value length of 3.
    std::string::size_type quotes[4];
    std::string::size_type from = 0;
    for (std::string::size_type& quote : quotes) {
        quote = line.find('"', from);
        if (quote == std::string::npos) {
            return false;
        }
        from = quote + 1;
    }
    const std::string::size_type keyLength = quotes[1] - quotes[0] - 1;
    const std::string::size_type valueLength = quotes[3] - quotes[2] - 1;
    if (keyLength == 0 || valueLength == 0) {
        return false;
    }
    // Assigned only after every check passes, so on failure key and value keep what they held.
    key = line.substr(quotes[0] + 1, keyLength);
    value = line.substr(quotes[2] + 1, valueLength);
    return true;
}

std::string FormatPropertyLines(const std::map<std::string, std::string>& properties) {
    std::string text;
    for (const auto& entry : properties) {
        if (IsWritableEntry(entry)) {
            text += '"' + entry.first + "\" \"" + entry.second + "\"\n";
        }
    }
    return text;
}

const std::string Properties::emptyString;

void file_to_vector(std::string path, std::vector<std::string>& lines) {
    // The outcome of the read is dropped; only its message is printed.
    ReadLinesAndReport(path, lines);
}

Properties::Properties() = default;

Properties::~Properties() = default;

bool Properties::Exists(const std::string& key) const {
    return properties.count(key) != 0;
}

void Properties::Set(const std::string& key, const std::string& value) {
    properties[key] = value;
}

void Properties::Set(const std::string& key, float value) {
    std::ostringstream text;
    // The classic locale keeps the file readable by atof whatever the global locale is.
    text.imbue(std::locale::classic());
    text << value;
    Set(key, text.str());
}

void Properties::SetBool(const std::string& key, bool value) {
    Set(key, std::string(value ? "true" : "false"));
}

void Properties::Remove(const std::string& key) {
    properties.erase(key);
}

const std::string& Properties::Get(const std::string& key, const std::string& defaultValue) const {
    const auto entry = properties.find(key);
    return entry == properties.end() ? defaultValue : entry->second;
}

bool Properties::GetBool(const std::string& key, bool defaultValue) const {
    const auto entry = properties.find(key);
    return entry == properties.end() ? defaultValue : entry->second == "true";
}

float Properties::GetFloat(const std::string& key, float defaultValue) const {
    const auto entry = properties.find(key);
    // atof gives 0 for text that is not a number and reads a leading number, so "12px" gives 12.
    return entry == properties.end() ? defaultValue
                                     : static_cast<float>(std::atof(entry->second.c_str()));
}

int Properties::GetInt(const std::string& key, int defaultValue) const {
    const auto entry = properties.find(key);
    // Goes through double and floor rather than truncation, so "2.9" gives 2 and "-2.5" gives -3.
    return entry == properties.end() ? defaultValue : FloorToInt(std::atof(entry->second.c_str()));
}

void Properties::AddProperties(const Properties* other) {
    if (other != nullptr) {
        AddProperties(*other);
    }
}

void Properties::AddProperties(const Properties& other) {
    for (const auto& entry : other.properties) {
        // insert leaves an existing value untouched, so this object's values win over other's.
        if (!properties.insert(entry).second) {
            printf("property %s already defined\n", entry.first.c_str());
        }
    }
}

const std::map<std::string, std::string>& Properties::GetProperties() const {
    return properties;
}

void Properties::LoadFile(const std::string& path) {
    std::vector<std::string> lines;
    // Set on every load, so a refused read blocks later saves until another LoadFile reads its
    // path.
    currentFileReplaceable = ReadLinesAndReport(path, lines);
    std::string key;
    std::string value;
    for (const std::string& line : lines) {
        if (ParsePropertyLine(line, key, value)) {
            // Set replaces, so a key repeated further down wins, and keys present before the load
            // are overwritten.
            Set(key, value);
        }
    }
    // Remembered even when nothing was there, so a later save creates the file.
    currentFile = path;
}

void Properties::SaveFile(const std::string& path) const {
    // Only reports; the file is still written, without these entries.
    for (const auto& entry : properties) {
        if (!IsWritableEntry(entry)) {
            printf("property %s not saved: it holds a double quote or line break\n",
                   entry.first.c_str());
        }
    }
    const std::string failure = ReplaceTextFile(path, FormatPropertyLines(properties));
    if (!failure.empty()) {
        printf("could not save configuration file %s: %s\n", path.c_str(), failure.c_str());
    }
}

void Properties::SaveCurrentFile() const {
    if (!currentFile.empty() && currentFileReplaceable) {
        SaveFile(currentFile);
    }
}

void Properties::KeepCurrentFileUnchanged() {
    currentFileReplaceable = false;
}

void Properties::Print() const {
    printf("%s", FormatPropertyLines(properties).c_str());
}

}  // namespace lumo
