#ifndef TESTS_MINIGAME_SKIRMO_SKIRMOTESTGAME_H
#define TESTS_MINIGAME_SKIRMO_SKIRMOTESTGAME_H

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/pendratestgame.h"
#include "common/temppictures.h"
#include "common/testgame.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmocharacter.h"
#include "world/components.h"
#include "world/entity.h"
#include "world/stage.h"

// A game whose physics steps run a script instead of the game's own hooks, stepped directly so
// that no test waits on the wall clock.
template <typename GameBase>
class ScriptedGame : public GameBase {
public:
    template <typename... Args>
    explicit ScriptedGame(Args&&... args) : GameBase(std::forward<Args>(args)...) {}

    // Calls onPhysicsStep in every physics step whose time is below until_ms; GetPhysicsTime_ms()
    // is that step's time. Returns with physics time at until_ms or a little beyond.
    void RunUntilPhysicsTime(unsigned int until_ms) {
        while (this->GetPhysicsTime_ms() < until_ms) {
            this->RunPhysicsStep();
        }
    }

    void OnStepPhysicsTime() override {
        if (onPhysicsStep) {
            onPhysicsStep();
        }
    }

    std::function<void()> onPhysicsStep;
};

// Characters on a bare stage (no systems) of a scripted test game, drawn from a plain 16 x 8
// sheet of 2 x 2 pixel cells.
class SkirmoCharacterWorld {
public:
    SkirmoCharacterWorld()
        : game("", 8, 8), stage(&game), sheet(pictures.Write("sheet.png", 32, 16, [](int, int) {
              return Rgba{255, 255, 255, 255};
          })) {}

    std::unique_ptr<SkirmoCharacter> MakeCharacter(const lumo::Vector2& start,
                                                   e_SkirmoTeam team = TEAM_DEFENDER) {
        return std::make_unique<SkirmoCharacter>(&game, &stage, team, sheet, start);
    }

    ScriptedGame<TestGame> game;
    Stage stage;
    TempPictures pictures;
    std::string sheet;
};

// A minigame on the application object; the standard random generator is seeded with seed just
// before the minigame is built. configText is the application's configuration file at start.
class SkirmoArena {
public:
    explicit SkirmoArena(unsigned int seed = 1, const std::string& configText = "")
        : game(configText) {
        srand(seed);
        minigame = std::make_unique<SkirmoMinigame>(&game);
        attacker = minigame->GetCharacters(TEAM_ATTACKER).at(0);
        defenders = minigame->GetCharacters(TEAM_DEFENDER);
    }

    static PositionComponent* PlaceOf(SkirmoCharacter* character) {
        return character->GetEntity()->GetComponentIfExists<PositionComponent>();
    }
    static MotionComponent* MotionOf(SkirmoCharacter* character) {
        return character->GetEntity()->GetComponentIfExists<MotionComponent>();
    }
    static void Place(SkirmoCharacter* character, const lumo::Vector2& position,
                      const lumo::Vector2& velocity = lumo::Vector2(0.0f, 0.0f)) {
        PlaceOf(character)->position = position;
        MotionOf(character)->velocity = velocity;
    }

    void PressKey(SDL_Keycode keycode) { game.PressKey(keycode); }
    void ReleaseKey(SDL_Keycode keycode) { game.ReleaseKey(keycode); }

    ScriptedGame<PendraTestGame> game;
    std::unique_ptr<SkirmoMinigame> minigame;
    SkirmoCharacter* attacker = nullptr;
    std::vector<SkirmoCharacter*> defenders;
};

#endif
