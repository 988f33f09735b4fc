#ifndef LUMO_PROPERTIES_H
#define LUMO_PROPERTIES_H

#include <map>
#include <string>
#include <vector>

namespace lumo {

/// Appends the lines of a regular text file to lines, without line ends and carriage returns;
/// lines longer than 32766 characters are skipped. Prints a message when the file is absent,
/// cannot be read or is not a regular file (then nothing is appended).
void file_to_vector(std::string path, std::vector<std::string>& lines);

/// Reads a line of the format "key" "value": the text between the first two double quotes and
/// between the next two. False, leaving key and value unspecified, for a line with fewer than
/// four double quotes or an empty key or value.
bool ParsePropertyLine(const std::string& line, std::string& key, std::string& value);

/// The lines SaveFile writes for these entries, in their order; entries whose key or value holds
/// a double quote, CR or LF are left out.
std::string FormatPropertyLines(const std::map<std::string, std::string>& properties);

/// String keys to string values with typed getters; also the configuration file format,
/// one property a line: "key" "value".
class Properties {
public:
    /// Empty, no file.
    Properties();
    /// Never saves by itself.
    virtual ~Properties();

    /// True for a key that is set, even to "".
    bool Exists(const std::string& key) const;
    /// Adds or replaces the key's value.
    void Set(const std::string& key, const std::string& value);
    /// Stored as a default std::ostream writes a float: 640, -1, 0.25.
    void Set(const std::string& key, float value);
    /// Stored as "true" or "false".
    void SetBool(const std::string& key, bool value);
    /// Nothing happens for an absent key.
    void Remove(const std::string& key);

    /// The getters return the default only for absent keys; text that is not a number reads as 0.
    /// The reference stays valid until the key is changed or removed (or as long as the default).
    const std::string& Get(const std::string& key, const std::string& defaultValue) const;
    /// True exactly for the stored text "true".
    bool GetBool(const std::string& key, bool defaultValue) const;
    /// The stored text read as a number (atof).
    float GetFloat(const std::string& key, float defaultValue) const;
    /// floor of the stored number, clamped to the int range; NaN gives 0.
    int GetInt(const std::string& key, int defaultValue) const;

    /// Adds the entries of other whose keys are not present yet; reports the others.
    void AddProperties(const Properties* other);
    /// As above.
    void AddProperties(const Properties& other);

    /// Every entry, ordered by key.
    const std::map<std::string, std::string>& GetProperties() const;

    /// Adds the file's properties (later lines win) and remembers path for SaveCurrentFile.
    /// A path that exists but could not be read is kept from SaveCurrentFile, so the player's
    /// file is never replaced by what the game did not read.
    void LoadFile(const std::string& path);
    /// Entries whose key or value holds a double quote, CR or LF are left out with a message.
    /// Replaces a regular file (or the one a link points to) as a whole: on failure, and for
    /// anything that is not a regular file, the old one stays as it was and a message names
    /// the path. Removes what killed saves of the file left behind (see ReplaceTextFile).
    void SaveFile(const std::string& path) const;
    /// Saves to the path of the last LoadFile; does nothing before the first load and nothing
    /// after a load that could not read what is there.
    void SaveCurrentFile() const;
    /// From now on SaveCurrentFile does nothing; the loaded values stay, e.g. for a run that
    /// must leave the player's settings alone.
    void KeepCurrentFileUnchanged();
    /// Writes the lines SaveFile would write to standard output (without its messages).
    void Print() const;

    /// The "" that Get returns a reference to when asked for it as default.
    static const std::string emptyString;

protected:
    /// Ordered by byte-wise key comparison, which is also the order of the saved file.
    std::map<std::string, std::string> properties;
    /// The path of the last LoadFile, empty before it.
    std::string currentFile;
    /// False when SaveCurrentFile must leave currentFile alone.
    bool currentFileReplaceable = false;
};

}  // namespace lumo

#endif
