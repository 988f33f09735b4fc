/*
 * Checks ListSettingValues. For each kind of declared setting, it gives the values a settings row
 * steps through and the index of the value now stored.
 */
#include "lumo/gui/settingvalues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(SettingValues, ListsWhatARowStepsThrough) {
    lumo::Properties file;
    lumo::Settings settings(&file);
    settings.Declare(lumo::NumberSetting("volume", 20, 0, 30, 10));
    settings.Declare(lumo::OnOffSetting("hints", true));
    settings.Declare(lumo::ChoiceSetting("mood", "normal", {"calm", "normal", "fierce"}));
    settings.Declare(lumo::NameSetting(
        "dash", "S", [](const std::string& text) { return !text.empty(); }, "a key name"));
    const struct {
        const char* key;
        const char* stored;  // null: absent
        Texts values;
        size_t current;
    } cases[] = {
        {"volume", "20", {"0", "10", "20", "30"}, 2},
        // A value between the steps keeps its place, so the row shows what is set.
        {"volume", "15", {"0", "10", "15", "20", "30"}, 2},
        {"hints", nullptr, {"0", "1"}, 1},
        {"hints", "0", {"0", "1"}, 0},
        {"mood", "fierce", {"calm", "normal", "fierce"}, 2},
        {"dash", "D", {"D"}, 0},
    };
    // The cases run in order on one file and stored values stay set. So the case where "hints" is
    // absent must come before the one that stores "0".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.stored ? c.stored : "absent"));
        if (c.stored != nullptr) {
            file.Set(c.key, std::string(c.stored));
        }
        const lumo::gui::SettingValues values = lumo::gui::ListSettingValues(settings, c.key);
        // For "dash" only the stored name is listed, at index 0. For "hints" with nothing stored,
        // the declared true shows as "1".
        EXPECT_EQ(values.stored, c.values);
        EXPECT_EQ(values.current, c.current);
    }
}

}  // namespace
