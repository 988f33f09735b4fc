/*
 * Keeps a registry of declared settings over a Properties store and turns each stored text into a
 * typed value. Declarations come from the four factory functions and enter through Declare; every
 * read, write and Accepts call looks its key up there first and asserts it is declared. Reads
 * fetch the text with Properties::Get, falling back to the declared default, then check it with
 * ParseNumber and the range, on/off or choice rules. A refused text prints one line and yields the
 * default, or for numbers possibly the clamped value. Writes go through Properties::Set; SaveFile
 * asks the store to write its file.
 */
#include "lumo/settings.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace lumo {

namespace {

// The whole text as a number; false for text that is not one (or NaN).
bool ParseNumber(const std::string& text, double& number) {
    // strtod leaves end on the first character it did not consume, so end at the start means
    // nothing was read and a non-NUL *end means trailing text: "640" passes, "640px" and "" fail.
    // NaN is refused because every range comparison with it is false; "inf" parses but then fails
    // IsInRange.
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && !std::isnan(number);
}

// "a or b", "a, b or c".
std::string JoinChoices(const std::vector<std::string>& choices) {
    std::string joined;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) {
            // For three choices a, b, c: i = 1 adds ", " and i = 2 (the last) adds " or ", giving
            // "a, b or c"; one choice gives the word alone, none gives "".
            joined += i + 1 == choices.size() ? " or " : ", ";
        }
        joined += choices[i];
    }
    return joined;
}

// Numbers and names both take the default branch, but only NameSetting fills expected; number
// refusals are worded by GetNumber itself.
std::string DescribeExpected(const SettingDeclaration& declaration) {
    switch (declaration.type) {
        case SETTING_ONOFF:
            return "0 or 1";
        case SETTING_CHOICE:
            return JoinChoices(declaration.choices);
        default:
            return declaration.expected;
    }
}

std::string DescribeFallback(const SettingDeclaration& declaration, const std::string& used) {
    return declaration.fallbackNote.empty() ? "using " + used : declaration.fallbackNote;
}

// Flooring before clamping makes 3.9 give 3 and -0.5 give -1; clamping while still a double keeps
// a huge value such as 1e20 from overflowing the int conversion.
int FloorIntoRange(double number, const SettingDeclaration& declaration) {
    const double floored = std::floor(number);
    return static_cast<int>(std::clamp(floored, static_cast<double>(declaration.minimum),
                                       static_cast<double>(declaration.maximum)));
}

// The test uses the floored value, so with range 0 to 10 the text 10.7 is taken (it floors to 10)
// while -0.2 is refused (it floors to -1).
bool IsInRange(double number, const SettingDeclaration& declaration) {
    const double floored = std::floor(number);
    return floored >= declaration.minimum && floored <= declaration.maximum;
}

}  // namespace

SettingDeclaration NumberSetting(const std::string& key, int defaultValue, int minimum, int maximum,
                                 int step) {
    assert(minimum <= defaultValue && defaultValue <= maximum && step > 0);
    SettingDeclaration declaration;
    declaration.key = key;
    declaration.type = SETTING_NUMBER;
    // The default is kept as text so reads parse it along the same path as a value from the file.
    declaration.defaultValue = std::to_string(defaultValue);
    declaration.minimum = minimum;
    declaration.maximum = maximum;
    declaration.step = step;
    return declaration;
}

SettingDeclaration OnOffSetting(const std::string& key, bool defaultOn) {
    SettingDeclaration declaration;
    declaration.key = key;
    declaration.type = SETTING_ONOFF;
    declaration.defaultValue = defaultOn ? "1" : "0";
    return declaration;
}

SettingDeclaration ChoiceSetting(const std::string& key, const std::string& defaultValue,
                                 const std::vector<std::string>& choices) {
    // A default that is itself valid means the fallback a read returns is never refused in turn.
    assert(std::find(choices.begin(), choices.end(), defaultValue) != choices.end());
    SettingDeclaration declaration;
    declaration.key = key;
    declaration.type = SETTING_CHOICE;
    declaration.defaultValue = defaultValue;
    declaration.choices = choices;
    return declaration;
}

SettingDeclaration NameSetting(const std::string& key, const std::string& defaultValue,
                               std::function<bool(const std::string&)> accepts,
                               const std::string& expected) {
    assert(accepts && accepts(defaultValue));
    SettingDeclaration declaration;
    declaration.key = key;
    declaration.type = SETTING_NAME;
    declaration.defaultValue = defaultValue;
    declaration.accepts = std::move(accepts);
    declaration.expected = expected;
    return declaration;
}

Settings::Settings(Properties* file) : file(file) {
    assert(file != nullptr);
}

void Settings::Declare(const SettingDeclaration& declaration) {
    // emplace never overwrites, so a second declaration of a key is dropped and the first stays;
    // without asserts this happens silently.
    const bool added = declarations.emplace(declaration.key, declaration).second;
    assert(added && "a setting is declared once");
    (void)added;
}

bool Settings::IsDeclared(const std::string& key) const {
    return declarations.count(key) != 0;
}

const SettingDeclaration& Settings::GetDeclaration(const std::string& key) const {
    const auto found = declarations.find(key);
    assert(found != declarations.end() && "the setting is declared");
    return found->second;
}

// A SETTING_NAME passes where SETTING_CHOICE is asked for, so GetText and SetText serve both text
// kinds; the void cast keeps builds without asserts free of an unused-parameter warning.
const SettingDeclaration& Settings::Declared(const std::string& key, e_SettingType type) const {
    const SettingDeclaration& declaration = GetDeclaration(key);
    assert((declaration.type == type ||
            (type == SETTING_CHOICE && declaration.type == SETTING_NAME)) &&
           "the setting has this type");
    (void)type;
    return declaration;
}

bool Settings::ReadNumber(const std::string& key, int& value) const {
    const SettingDeclaration& declaration = Declared(key, SETTING_NUMBER);
    double number = 0.0;
    // value is written only on success; an absent key parses the declared default instead.
    if (!ParseNumber(file->Get(key, declaration.defaultValue), number) ||
        !IsInRange(number, declaration)) {
        return false;
    }
    value = FloorIntoRange(number, declaration);
    return true;
}

int Settings::GetNumber(const std::string& key) const {
    const SettingDeclaration& declaration = Declared(key, SETTING_NUMBER);
    // The default was written by std::to_string in NumberSetting, so atoi recovers it exactly.
    const int defaultValue = std::atoi(declaration.defaultValue.c_str());
    const std::string& stored = file->Get(key, declaration.defaultValue);
    double number = 0.0;
    if (!ParseNumber(stored, number)) {
        printf("%s \"%s\" is not a number, %s\n", key.c_str(), stored.c_str(),
               DescribeFallback(declaration, declaration.defaultValue).c_str());
        return defaultValue;
    }
    if (IsInRange(number, declaration)) {
        return FloorIntoRange(number, declaration);
    }
    // With range 0 to 100 and stored "150": clamping gives 100 and the line "key 150 is outside 0
    // to 100, using 100"; without clamping the default is used and named.
    const int used =
        declaration.clampsIntoRange ? FloorIntoRange(number, declaration) : defaultValue;
    printf("%s %s is outside %i to %i, %s\n", key.c_str(), stored.c_str(), declaration.minimum,
           declaration.maximum, DescribeFallback(declaration, std::to_string(used)).c_str());
    return used;
}

bool Settings::GetOnOff(const std::string& key) const {
    const SettingDeclaration& declaration = Declared(key, SETTING_ONOFF);
    const std::string& stored = file->Get(key, declaration.defaultValue);
    // Accepts lets any text reading as 0 or 1 through, so "1.0" counts as on.
    if (!Accepts(key, stored)) {
        ReportRefused(declaration, stored, declaration.defaultValue);
        return declaration.defaultValue == "1";
    }
    double number = 0.0;
    // The parse cannot fail here because Accepts has already parsed the same text.
    ParseNumber(stored, number);
    return number == 1.0;
}

std::string Settings::GetText(const std::string& key) const {
    const SettingDeclaration& declaration = Declared(key, SETTING_CHOICE);
    const std::string& stored = file->Get(key, declaration.defaultValue);
    if (!Accepts(key, stored)) {
        ReportRefused(declaration, stored, declaration.defaultValue);
        return declaration.defaultValue;
    }
    return stored;
}

// For choices low and high with "mid" stored, this prints: quality must be low or high, not "mid":
// using low.
void Settings::ReportRefused(const SettingDeclaration& declaration, const std::string& stored,
                             const std::string& used) const {
    printf("%s must be %s, not \"%s\": %s\n", declaration.key.c_str(),
           DescribeExpected(declaration).c_str(), stored.c_str(),
           DescribeFallback(declaration, used).c_str());
}

// Unlike the typed getters, this does no check and prints nothing, so it can return a refused
// text.
const std::string& Settings::GetStoredText(const std::string& key) const {
    return file->Get(key, GetDeclaration(key).defaultValue);
}

bool Settings::IsStored(const std::string& key) const {
    return file->Exists(key);
}

// Uses GetDeclaration rather than Declared, so it answers for every type; the final false is
// reached only for a type value outside the four cases.
bool Settings::Accepts(const std::string& key, const std::string& text) const {
    const SettingDeclaration& declaration = GetDeclaration(key);
    double number = 0.0;
    switch (declaration.type) {
        case SETTING_NUMBER:
            return ParseNumber(text, number) && IsInRange(number, declaration);
        case SETTING_ONOFF:
            return ParseNumber(text, number) && (number == 0.0 || number == 1.0);
        case SETTING_CHOICE:
            return std::find(declaration.choices.begin(), declaration.choices.end(), text) !=
                   declaration.choices.end();
        case SETTING_NAME:
            return declaration.accepts(text);
    }
    return false;
}

void Settings::SetNumber(const std::string& key, int value) {
    const SettingDeclaration& declaration = Declared(key, SETTING_NUMBER);
    // The int is clamped, then stored as a float so that it takes the number format
    // Properties::Set(float) writes.
    file->Set(key, static_cast<float>(std::clamp(value, declaration.minimum, declaration.maximum)));
}

void Settings::SetOnOff(const std::string& key, bool on) {
    // Called only for its type assertion.
    Declared(key, SETTING_ONOFF);
    file->Set(key, std::string(on ? "1" : "0"));
}

void Settings::SetText(const std::string& key, const std::string& text) {
    Declared(key, SETTING_CHOICE);
    assert(Accepts(key, text) && "the setting takes the text");
    file->Set(key, text);
}

void Settings::SetStoredText(const std::string& key, const std::string& text) {
    // Numbers are floored before SetNumber, so "7.9" stores 7, and an on/off text such as "1.0" is
    // stored as "1".
    assert(Accepts(key, text) && "the setting takes the text");
    double number = 0.0;
    switch (GetDeclaration(key).type) {
        case SETTING_NUMBER:
            ParseNumber(text, number);
            SetNumber(key, static_cast<int>(std::floor(number)));
            return;
        case SETTING_ONOFF:
            ParseNumber(text, number);
            SetOnOff(key, number == 1.0);
            return;
        default:
            SetText(key, text);
            return;
    }
}

void Settings::SaveFile() const {
    file->SaveCurrentFile();
}

const std::map<std::string, SettingDeclaration>& Settings::GetDeclarations() const {
    return declarations;
}

}  // namespace lumo
