#ifndef LUMO_SETTINGS_H
#define LUMO_SETTINGS_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lumo/properties.h"

namespace lumo {

/// What kind of value a setting holds, which also fixes how it is written in the file.
enum e_SettingType : int {
    /// A whole number from minimum to maximum, written as Properties::Set(float) writes it: 640,
    /// -1.
    SETTING_NUMBER = 0,
    /// On or off, written "1" or "0"; any text that reads as the number 0 or 1 is taken.
    SETTING_ONOFF = 1,
    /// One of a list of words, written as it is.
    SETTING_CHOICE = 2,
    /// A text that the declaration's accepts function takes (a key's name, say), written as it is.
    SETTING_NAME = 3,
};

/// One setting, declared once: everything its reads, changes and rows need.
struct SettingDeclaration {
    /// The key in the settings file.
    std::string key;
    /// Also how the value is written.
    e_SettingType type = SETTING_NUMBER;
    /// The value when the key is absent or its value is refused, as it is written.
    std::string defaultValue;
    /// SETTING_NUMBER: the allowed range, both ends included, and the step a row moves by.
    int minimum = 0;
    /// See minimum.
    int maximum = 0;
    /// See minimum.
    int step = 1;
    /// SETTING_NUMBER: a stored number outside the range is taken as the nearer end (with a
    /// line); without it the default is taken instead.
    bool clampsIntoRange = true;
    /// SETTING_CHOICE: the words, in the order a row steps through them.
    std::vector<std::string> choices;
    /// SETTING_NAME: true for a text the setting can hold.
    std::function<bool(const std::string&)> accepts;
    /// SETTING_NAME: what the value must be, for the line about a refused one ("a key name").
    std::string expected;
    /// What the line about a refused value says happens instead; empty for "using <default>".
    std::string fallbackNote;
};

/// A whole number from minimum to maximum, moved by step in a row.
SettingDeclaration NumberSetting(const std::string& key, int defaultValue, int minimum, int maximum,
                                 int step = 1);
/// On or off.
SettingDeclaration OnOffSetting(const std::string& key, bool defaultOn);
/// One of the words; defaultValue must be among them.
SettingDeclaration ChoiceSetting(const std::string& key, const std::string& defaultValue,
                                 const std::vector<std::string>& choices);
/// A text that accepts takes; expected says what it must be ("a key name").
SettingDeclaration NameSetting(const std::string& key, const std::string& defaultValue,
                               std::function<bool(const std::string&)> accepts,
                               const std::string& expected);

/// The one way to the settings file: every setting is declared once, and each read, change and
/// save goes through here. A read of a refused stored value prints one line saying what is used
/// instead; the file keeps what the player wrote until the setting is changed. A key is written
/// only by a change, so a setting the player never touched stays out of the file.
class Settings {
public:
    /// file: the settings store and its file; not owned, must outlive the registry.
    explicit Settings(Properties* file);

    /// Adds a setting; its key must not be declared yet (asserted).
    void Declare(const SettingDeclaration& declaration);
    /// True once Declare has seen the key.
    bool IsDeclared(const std::string& key) const;
    /// The key must be declared (asserted).
    const SettingDeclaration& GetDeclaration(const std::string& key) const;

    /// The stored number, or what is used instead of a refused one (with a line).
    int GetNumber(const std::string& key) const;
    /// As GetNumber, silently: false when the stored value is refused, value then untouched.
    bool ReadNumber(const std::string& key, int& value) const;
    /// The stored state, or the default instead of a refused one (with a line).
    bool GetOnOff(const std::string& key) const;
    /// SETTING_CHOICE and SETTING_NAME: the stored text, or the default instead of a refused one
    /// (with a line).
    std::string GetText(const std::string& key) const;
    /// The text the file holds for the key, valid or not; the default when it holds none.
    const std::string& GetStoredText(const std::string& key) const;
    /// True while the file holds the key, valid or not.
    bool IsStored(const std::string& key) const;

    /// Stores the number, brought into the setting's range; SaveFile writes it.
    void SetNumber(const std::string& key, int value);
    /// Stores "1" or "0".
    void SetOnOff(const std::string& key, bool on);
    /// Stores a text the setting accepts (asserted).
    void SetText(const std::string& key, const std::string& text);
    /// Stores a text the setting accepts (asserted) in the setting's own format: a number as
    /// SetNumber writes it, on or off as "1" or "0", other texts as they are.
    void SetStoredText(const std::string& key, const std::string& text);
    /// True when the setting can hold the text as written: a number in range, 0 or 1, one of the
    /// choices, or a name the declaration accepts.
    bool Accepts(const std::string& key, const std::string& text) const;
    /// Writes the file now, as Properties::SaveCurrentFile does.
    void SaveFile() const;

    /// Every declared setting, by key.
    const std::map<std::string, SettingDeclaration>& GetDeclarations() const;

private:
    const SettingDeclaration& Declared(const std::string& key, e_SettingType type) const;
    void ReportRefused(const SettingDeclaration& declaration, const std::string& stored,
                       const std::string& used) const;

    Properties* file;
    std::map<std::string, SettingDeclaration> declarations;
};

}  // namespace lumo

#endif
