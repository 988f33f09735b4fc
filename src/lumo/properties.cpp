#include "lumo/properties.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

namespace lumo {

namespace {

// The longest line the format allows; a longer one is skipped like any malformed line.
constexpr std::string::size_type _MAX_PROPERTY_LINE_LENGTH = 32766;

bool ParsePropertyLine(const std::string& line, std::string& key, std::string& value) {
    if (line.size() > _MAX_PROPERTY_LINE_LENGTH) {
        return false;
    }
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
    key = line.substr(quotes[0] + 1, keyLength);
    value = line.substr(quotes[2] + 1, valueLength);
    return true;
}

std::string FormatPropertyLines(const std::map<std::string, std::string>& properties) {
    std::string text;
    for (const auto& entry : properties) {
        text += '"' + entry.first + "\" \"" + entry.second + "\"\n";
    }
    return text;
}

// A symbolic link is followed, so that saving replaces the file it points to, not the link.
std::string ResolveLinks(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return path;
    }
    std::string result(resolved);
    free(resolved);
    return result;
}

// Keeps the permissions of the file being replaced; a new file gets the umask's default.
void CopyPermissions(const std::string& from, int toDescriptor) {
    struct stat status;
    if (stat(from.c_str(), &status) == 0) {
        fchmod(toDescriptor, status.st_mode & 07777);
    }
}

bool WriteAll(int descriptor, const std::string& text) {
    const char* data = text.data();
    std::string::size_type left = text.size();
    while (left > 0) {
        const ssize_t written = write(descriptor, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::string::size_type>(written);
    }
    return true;
}

// Writes text to a temporary file next to path and renames it over path, so that a failure or
// a crash at any moment leaves either the old file or the new one, never a truncated one.
// Returns an empty string on success, otherwise the reason.
std::string ReplaceFileContents(const std::string& path, const std::string& text) {
    const std::string target = ResolveLinks(path);
    const std::string temporary = target + ".tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    CopyPermissions(target, descriptor);
    std::string failure;
    if (!WriteAll(descriptor, text)) {
        failure = std::strerror(errno);
    }
    if (close(descriptor) != 0 && failure.empty()) {
        failure = std::strerror(errno);
    }
    if (failure.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = std::strerror(errno);
    }
    if (!failure.empty()) {
        std::remove(temporary.c_str());
    }
    return failure;
}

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

const std::string Properties::emptyString;

void file_to_vector(std::string path, std::vector<std::string>& lines) {
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        printf("file not found or empty! %s\n", path.c_str());
        return;
    }
    std::string line;
    while (std::getline(file, line)) {
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        lines.push_back(line);
    }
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
    return entry == properties.end() ? defaultValue
                                     : static_cast<float>(std::atof(entry->second.c_str()));
}

int Properties::GetInt(const std::string& key, int defaultValue) const {
    const auto entry = properties.find(key);
    return entry == properties.end() ? defaultValue : FloorToInt(std::atof(entry->second.c_str()));
}

void Properties::AddProperties(const Properties* other) {
    if (other != nullptr) {
        AddProperties(*other);
    }
}

void Properties::AddProperties(const Properties& other) {
    for (const auto& entry : other.properties) {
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
    file_to_vector(path, lines);
    std::string key;
    std::string value;
    for (const std::string& line : lines) {
        if (ParsePropertyLine(line, key, value)) {
            Set(key, value);
        }
    }
    currentFile = path;
}

void Properties::SaveFile(const std::string& path) const {
    const std::string failure = ReplaceFileContents(path, FormatPropertyLines(properties));
    if (!failure.empty()) {
        printf("could not save configuration file %s: %s\n", path.c_str(), failure.c_str());
    }
}

void Properties::SaveCurrentFile() const {
    if (!currentFile.empty()) {
        SaveFile(currentFile);
    }
}

void Properties::Print() const {
    printf("%s", FormatPropertyLines(properties).c_str());
}

}  // namespace lumo
