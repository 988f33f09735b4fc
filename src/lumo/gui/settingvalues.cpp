/*
 * Builds the list a setting row steps through from the setting's declared type and finds the
 * position of the value now held; numbers come from a range with the held value merged in, the
 * other types from fixed texts.
 */
#include "lumo/gui/settingvalues.h"

#include <algorithm>

namespace lumo {
namespace gui {

namespace {

SettingValues ListNumbers(const SettingDeclaration& declaration, int held) {
    std::vector<int> numbers;
    // In long long, so that a range up to INT_MAX does not overflow at its last step.
    for (long long number = declaration.minimum; number <= declaration.maximum;
         number += declaration.step) {
        numbers.push_back(static_cast<int>(number));
    }
    // Minimum 0, maximum 100, step 10, held 35: lower_bound stops at 40, 35 is inserted before it
    // and current becomes 4; a held 40 is found and not added twice.
    const auto place = std::lower_bound(numbers.begin(), numbers.end(), held);
    if (place == numbers.end() || *place != held) {
        numbers.insert(place, held);
    }
    SettingValues values;
    for (int number : numbers) {
        values.stored.push_back(std::to_string(number));
    }
    values.current =
        static_cast<size_t>(std::find(numbers.begin(), numbers.end(), held) - numbers.begin());
    return values;
}

SettingValues ListTexts(std::vector<std::string> texts, const std::string& held) {
    SettingValues values;
    values.stored = std::move(texts);
    const auto found = std::find(values.stored.begin(), values.stored.end(), held);
    // A held text missing from the list leaves current at stored.size(), one past the last.
    values.current = static_cast<size_t>(found - values.stored.begin());
    return values;
}

}  // namespace

SettingValues ListSettingValues(const lumo::Settings& settings, const std::string& key) {
    const SettingDeclaration& declaration = settings.GetDeclaration(key);
    switch (declaration.type) {
        case SETTING_NUMBER:
            return ListNumbers(declaration, settings.GetNumber(key));
        case SETTING_ONOFF:
            return ListTexts({"0", "1"}, settings.GetOnOff(key) ? "1" : "0");
        case SETTING_CHOICE:
            return ListTexts(declaration.choices, settings.GetText(key));
        default: {
            const std::string held = settings.GetText(key);
            return ListTexts({held}, held);
        }
    }
}

}  // namespace gui
}  // namespace lumo
