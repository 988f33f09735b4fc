/*
 * Drives the Gameplay settings page by keyboard and checks that its Defenders row changes the
 * shown level, writes it to pendra.config at once and sets the difficulty of the next arena
 * started from the main menu.
 */
#include "menus/gameplaysettingspage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/pendratestgame.h"
#include "lumo/gui/widgets/settingrow.h"
#include "minigame_skirmo/skirmo.h"

namespace {

// Returns the whole config file from the working directory, so a test can search it for a saved
// line.
std::string ReadConfig() {
    std::ifstream file("pendra.config");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// From the main menu: Settings, then Gameplay, then down to "Defenders".
std::shared_ptr<lumo::gui::SettingRow> OpenDefendersRow(PendraTestGame& game) {
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_RETURN);
    // Four Downs from the first Settings button reach Gameplay; once it is open, two more reach
    // its third row.
    for (int i = 0; i < 4; ++i) {
        game.TapKey(SDLK_DOWN);
    }
    game.TapKey(SDLK_RETURN);
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_DOWN);
    return std::dynamic_pointer_cast<lumo::gui::SettingRow>(game.GetFocussedView());
}

}  // namespace

// The row steps through the levels, saves the choice at once, and the next arena plays it.
TEST(GameplaySettingsPage, DefendersRowChoosesTheLevelOfTheNextArena) {
    const struct {
        SDL_Keycode key;
        const char* shown;
        e_SkirmoDifficulty level;
    } cases[] = {
        {SDLK_LEFT, "Calm", DIFFICULTY_CALM},
        {SDLK_RIGHT, "Fierce", DIFFICULTY_FIERCE},
        {SDLK_RETURN, "Fierce", DIFFICULTY_FIERCE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A new game for each case, so the check before the key finds Normal shown and no
        // difficulty line yet.
        PendraTestGame game;
        const auto row = OpenDefendersRow(game);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ("Defenders", row->GetLabel());
        EXPECT_EQ("Normal", row->GetValueText());
        EXPECT_EQ(std::string::npos, ReadConfig().find("gameplay_difficulty"));
        game.TapKey(c.key);
        EXPECT_EQ(c.shown, row->GetValueText());
        const std::string line = std::string("\"gameplay_difficulty\" \"") +
                                 GetDifficultyName(c.level) + "\"\n";
        EXPECT_NE(std::string::npos, ReadConfig().find(line)) << ReadConfig();

        // Two Escapes leave Gameplay and Settings, and Return on the main menu's first button
        // starts the arena.
        game.TapKey(SDLK_ESCAPE);
        game.TapKey(SDLK_ESCAPE);
        game.TapKey(SDLK_RETURN);
        ASSERT_NE(nullptr, game.GetSkirmo());
        EXPECT_EQ(c.level, game.GetSkirmo()->GetDifficulty());
    }
}
