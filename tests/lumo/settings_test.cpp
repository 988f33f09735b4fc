/*
 * Checks lumo::Settings, a registry of declared, typed keys (number, on/off, choice, name) read
 * from and written to a Properties store. A read returns the stored value when it passes the key's
 * check. Otherwise the read clamps the value or falls back to the default, prints a line saying
 * so, and leaves the store as it was. Setters change only the store in memory; SaveFile writes it
 * as quoted key and value pairs, one per line, in key order. Declaring a key twice, reading a key
 * as the wrong type or reading an undeclared key ends the program with a message.
 */
#include "lumo/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/stdoutcapture.h"
#include "common/tempfolder.h"
#include "lumo/enginesettings.h"

namespace {

using lumo::Settings;

// A registry over a fresh store with the engine's settings and a few of each other kind.
class SettingsTest : public testing::Test {
protected:
    // settings keeps a pointer to file, which works because file is declared first and so is built
    // first.
    SettingsTest() : settings(&file) {
        lumo::DeclareEngineSettings(settings);
        // t_mood accepts exactly these three words. t_letter accepts any text the lambda passes,
        // and "one letter" names the rule in its warning.
        settings.Declare(lumo::ChoiceSetting("t_mood", "normal", {"calm", "normal", "fierce"}));
        settings.Declare(lumo::NameSetting(
            "t_letter", "S", [](const std::string& text) { return text.size() == 1; },
            "one letter"));
    }

    std::string ReadFile(const std::string& path) {
        // Binary mode keeps the bytes exactly as written, so the saved format is compared as it
        // is.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    lumo::Properties file;
    Settings settings;
};

TEST_F(SettingsTest, AbsentKeysGiveTheirDefaultsSilently) {
    std::string printed = PrintedBy([&] {
        EXPECT_EQ(settings.GetNumber("graphics_resolution_custom_width"), 640);
        EXPECT_EQ(settings.GetNumber("graphics_resolution_custom_height"), 360);
        EXPECT_EQ(settings.GetNumber("graphics_resolution_fullscreendisplay"), -1);
        EXPECT_TRUE(settings.GetOnOff("graphics_vsync"));
        EXPECT_FALSE(settings.GetOnOff("graphics_pixelperfect"));
        EXPECT_EQ(settings.GetNumber("audio_volume"), 80);
        EXPECT_EQ(settings.GetNumber("input_player0_selectedcontroller"), 0);
        EXPECT_TRUE(settings.GetOnOff("input_player0_rumble"));
        EXPECT_EQ(settings.GetText("t_mood"), "normal");
        EXPECT_EQ(settings.GetText("t_letter"), "S");
    });
    EXPECT_EQ(printed, "");
    // Reading defaults adds nothing to the store.
    EXPECT_TRUE(file.GetProperties().empty());
}

// What the file holds against what a read gives and says.
TEST_F(SettingsTest, StoredValuesAreCheckedOnEveryRead) {
    // Traced from the table: "80.5" reads as 80 with nothing printed. "150" is clamped to 100 with
    // a warning. "loud", "nan" and "12abc" are refused whole for the default 80. Width 0 gets the
    // default 640, not the bound 1. "1.0" passes as on, and choices are case-sensitive.
    const struct {
        const char* key;
        const char* stored;
        const char* read;  // the value as text
        const char* printed;
    } cases[] = {
        {"audio_volume", "35", "35", ""},
        {"audio_volume", "0", "0", ""},
        {"audio_volume", "80.5", "80", ""},
        {"audio_volume", "150", "100", "audio_volume 150 is outside 0 to 100, using 100\n"},
        {"audio_volume", "-3", "0", "audio_volume -3 is outside 0 to 100, using 0\n"},
        {"audio_volume", "loud", "80", "audio_volume \"loud\" is not a number, using 80\n"},
        {"audio_volume", "nan", "80", "audio_volume \"nan\" is not a number, using 80\n"},
        {"audio_volume", "12abc", "80", "audio_volume \"12abc\" is not a number, using 80\n"},
        // A window side outside SDL's limits is not brought into range: the default is used.
        {"graphics_resolution_custom_width", "1280", "1280", ""},
        {"graphics_resolution_custom_width", "0", "640",
         "graphics_resolution_custom_width 0 is outside 1 to 16384, using 640\n"},
        {"graphics_resolution_fullscreendisplay", "-3", "-3", ""},
        {"input_player0_selectedcontroller", "2", "2", ""},
        {"input_player0_selectedcontroller", "-1", "0",
         "input_player0_selectedcontroller -1 is outside 0 to 255, using 0\n"},
        {"graphics_pixelperfect", "1", "1", ""},
        {"graphics_pixelperfect", "1.0", "1", ""},
        {"graphics_pixelperfect", "0", "0", ""},
        {"graphics_pixelperfect", "yes", "0",
         "graphics_pixelperfect must be 0 or 1, not \"yes\": drawing at window resolution\n"},
        {"graphics_vsync", "2", "1", "graphics_vsync must be 0 or 1, not \"2\": using 1\n"},
        {"t_mood", "fierce", "fierce", ""},
        {"t_mood", "Fierce", "normal",
         "t_mood must be calm, normal or fierce, not \"Fierce\": using normal\n"},
        {"t_letter", "D", "D", ""},
        {"t_letter", "Dash", "S", "t_letter must be one letter, not \"Dash\": using S\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        file.Set(c.key, std::string(c.stored));
        std::string read;
        const std::string printed = PrintedBy([&] {
            // Reads are chosen by the declared type because a read of the wrong type ends the
            // program.
            switch (settings.GetDeclaration(c.key).type) {
                case lumo::SETTING_NUMBER:
                    read = std::to_string(settings.GetNumber(c.key));
                    break;
                case lumo::SETTING_ONOFF:
                    read = settings.GetOnOff(c.key) ? "1" : "0";
                    break;
                default:
                    read = settings.GetText(c.key);
                    break;
            }
        });
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(printed, c.printed);
        // A read never rewrites what the player wrote.
        EXPECT_EQ(settings.GetStoredText(c.key), c.stored);
    }
}

TEST_F(SettingsTest, ReadNumberIsQuietAndRefusesWhatGetNumberWouldReplace) {
    int value = 7;
    // ReadNumber returns false on text that is not a number, prints nothing and leaves value at 7.
    file.Set("graphics_resolution_custom_height", std::string("wide"));
    EXPECT_EQ(PrintedBy([&] {
                  EXPECT_FALSE(settings.ReadNumber("graphics_resolution_custom_height", value));
              }),
              "");
    EXPECT_EQ(value, 7);
    file.Set("graphics_resolution_custom_height", std::string("16385"));
    // Out-of-range text is refused here too, where GetNumber would warn and substitute a value.
    EXPECT_FALSE(settings.ReadNumber("graphics_resolution_custom_height", value));
    file.Set("graphics_resolution_custom_height", std::string("720"));
    // Only an accepted value is written through the reference.
    EXPECT_TRUE(settings.ReadNumber("graphics_resolution_custom_height", value));
    EXPECT_EQ(value, 720);
}

// The keys and the format the file has always had; new keys appear only through a change.
TEST_F(SettingsTest, ChangesAreWrittenInTheFilesFormatAndOnlyThen) {
    TempFolder folder;
    const std::string path = folder.File("pendra.config");
    std::ofstream(path) << "\"graphics_resolution_custom_width\" \"800\"\n";
    file.LoadFile(path);
    // Reading absent keys stores nothing, so the next save writes the file back unchanged.
    settings.GetOnOff("graphics_vsync");
    settings.GetNumber("audio_volume");
    settings.SaveFile();
    EXPECT_EQ(ReadFile(path), "\"graphics_resolution_custom_width\" \"800\"\n");

    settings.SetNumber("graphics_resolution_fullscreendisplay", -1);
    settings.SetNumber("graphics_resolution_custom_width", 1280);
    settings.SetNumber("graphics_resolution_custom_height", 720);
    // The saved file shows 100, the top of audio_volume's range.
    settings.SetNumber("audio_volume", 130);  // kept in range
    settings.SetOnOff("graphics_vsync", false);
    settings.SetOnOff("graphics_pixelperfect", true);
    settings.SetText("t_mood", "calm");
    // The setters have not touched the disk; only SaveFile does.
    EXPECT_EQ(ReadFile(path), "\"graphics_resolution_custom_width\" \"800\"\n");
    settings.SaveFile();
    // Every key that was set is written, even -1, which equals the default. Keys come out in
    // alphabetical order.
    EXPECT_EQ(ReadFile(path),
              "\"audio_volume\" \"100\"\n"
              "\"graphics_pixelperfect\" \"1\"\n"
              "\"graphics_resolution_custom_height\" \"720\"\n"
              "\"graphics_resolution_custom_width\" \"1280\"\n"
              "\"graphics_resolution_fullscreendisplay\" \"-1\"\n"
              "\"graphics_vsync\" \"0\"\n"
              "\"t_mood\" \"calm\"\n");
}

// Accepts judges text against a key's rule without storing it; empty text fails both the number
// and the choice.
TEST_F(SettingsTest, AcceptsWhatEachKindCanHold) {
    const struct {
        const char* key;
        const char* text;
        bool accepted;
    } cases[] = {
        {"audio_volume", "100", true},
        {"audio_volume", "101", false},
        {"audio_volume", "", false},
        {"graphics_vsync", "0", true},
        {"graphics_vsync", "true", false},
        {"t_mood", "calm", true},
        {"t_mood", "", false},
        {"t_letter", "x", true},
        {"t_letter", "xy", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings.Accepts(c.key, c.text), c.accepted) << c.key << " " << c.text;
    }
}

TEST_F(SettingsTest, EveryKeyIsDeclaredOnce) {
    EXPECT_TRUE(settings.IsDeclared("audio_volume"));
    EXPECT_FALSE(settings.IsDeclared("audio_volumes"));
    // Each death test runs its statement in a child process and expects it to die with a message
    // matching the given text.
    EXPECT_DEATH(settings.Declare(lumo::OnOffSetting("graphics_vsync", false)),
                 "a setting is declared once");
    EXPECT_DEATH(settings.GetNumber("graphics_vsync"), "the setting has this type");
    EXPECT_DEATH(settings.GetOnOff("no_such_key"), "the setting is declared");
}

}  // namespace
