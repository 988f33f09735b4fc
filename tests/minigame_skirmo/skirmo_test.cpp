/*
 * Checks the arena minigame by building one seeded arena per test through SkirmoArena and stepping
 * it by hand. It covers the order in which the stage's entities are built and random numbers
 * drawn, where characters go when a round ends, drag and gravity, pausing on the cancel key's
 * press edge, camera placement, contact handling, signals, the HUD's hint, banners and records,
 * and pictures read back from the renderer. Place, PlaceOf and MotionOf set or read a character's
 * position and motion components directly, so tests can put characters anywhere between steps.
 */
#include "minigame_skirmo/skirmo.h"

#include "lumo/angles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "lumo/projection.h"
#include "lumo/sdlhandles.h"
#include "lumo/utils.h"
#include "minigame_skirmo/skirmohud.h"
#include "minigame_skirmo/skirmorecords.h"
#include "minigame_skirmo/skirmotestgame.h"
#include "world/physicssystem.h"

namespace {
// Absolute tolerance for positions, speeds and angles that pass through float trigonometry.
const float _TOLERANCE = 1e-4f;
using lumo::_TWO_PI;

// Inherits the arena, so each test can use its minigame, game, attacker and defenders directly;
// seed 42 fixes every random draw made while the arena is built.
class SkirmoMinigameTest : public ::testing::Test, public SkirmoArena {
protected:
    SkirmoMinigameTest() : SkirmoArena(42) {}

    Entity* EntityAt(size_t index) { return minigame->GetStage()->entities.at(index).get(); }

    // Keeps the defenders out of the attacker's way.
    void ParkDefenders() {
        // Defender i goes to (-10, 4i), that is (-10, 0), (-10, 4) and (-10, 8), off the centre
        // and away from the attacker's places along +x.
        for (size_t i = 0; i < defenders.size(); ++i) {
            Place(defenders[i], lumo::Vector2(-10.0f, 4.0f * i));
        }
    }
};
}  // namespace

TEST_F(SkirmoMinigameTest, BuildsCameraFloorLightsAndCharactersInOrder) {
    // One camera, one floor, one central light, ten ring lights, then the attacker and three
    // defenders: 17 entities in all.
    ASSERT_EQ(minigame->GetStage()->entities.size(), 1u + 1u + 1u + 10u + 4u);

    auto* camera = EntityAt(0)->GetComponentIfExists<CameraComponent>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 1.5707964f);
    EXPECT_EQ(camera->scale, lumo::Vector2(1.0f, 0.5f));
    EXPECT_FLOAT_EQ(camera->rotation, -0.7853982f);

    auto* floor = EntityAt(1)->GetComponentIfExists<SpriteComponent>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->layer, 60);
    EXPECT_NE(floor->sprite->GetTexture(), nullptr);

    auto* central = EntityAt(2)->GetComponentIfExists<LightComponent>();
    ASSERT_NE(central, nullptr);
    EXPECT_FLOAT_EQ(central->size, 26.0f);
    EXPECT_EQ(central->color, (std::array<float, 3>{0.5f, 0.55f, 0.5f}));

    // Eleven lights: the central one plus the ten of the ring.
    EXPECT_EQ(minigame->GetStage()->GetEntitiesWithComponent(COMPONENT_LIGHT).size(), 11u);
    for (size_t k = 0; k < 10; ++k) {
        Entity* ring = EntityAt(3 + k);
        auto* light = ring->GetComponentIfExists<LightComponent>();
        ASSERT_NE(light, nullptr) << k;
        EXPECT_FLOAT_EQ(light->size, 4.0f);
        EXPECT_TRUE(light->glow);
        lumo::Vector2 position = ring->GetComponentIfExists<PositionComponent>()->position;
        EXPECT_NEAR(position.GetLength(), 14.0f, _TOLERANCE) << k;
        // Ring light k lies 14 m out at angle 0.62831855 × k, so the ten are evenly spaced over a
        // full turn; remainder folds the difference into one turn around zero, so an angle
        // reported past a full turn still compares to zero.
        EXPECT_NEAR(std::remainder(position.GetAngle() - 0.62831855f * k, _TWO_PI), 0.0f,
                    _TOLERANCE)
            << k;
    }
    EXPECT_NEAR(EntityAt(3)->GetComponentIfExists<PositionComponent>()->position.y, 0.0f,
                _TOLERANCE);

    EXPECT_EQ(EntityAt(13), attacker->GetEntity());
    ASSERT_EQ(defenders.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(EntityAt(14 + i), defenders[i]->GetEntity());
    }
}

TEST_F(SkirmoMinigameTest, RandomDrawsFollowTheStatedOrder) {
    // Replay the generator: three colour channels per ring light, then one angle for the
    // attacker (standing still) and one per defender.
    srand(42);
    for (size_t k = 0; k < 10; ++k) {
        std::array<float, 3> color;
        for (float& channel : color) {
            channel = lumo::Random(0.4f, 0.7f);
        }
        EXPECT_EQ(EntityAt(3 + k)->GetComponentIfExists<LightComponent>()->color, color) << k;
    }
    // A standing attacker starts 14 m out at a random angle, and each defender 5 m out at its own
    // angle, drawn in defender order.
    EXPECT_EQ(PlaceOf(attacker)->position,
              lumo::Vector2(14.0f, 0.0f).GetRotated(lumo::Random(0.0f, _TWO_PI)));
    for (SkirmoCharacter* defender : defenders) {
        EXPECT_EQ(PlaceOf(defender)->position,
                  lumo::Vector2(5.0f, 0.0f).GetRotated(lumo::Random(0.0f, _TWO_PI)));
    }
}

TEST_F(SkirmoMinigameTest, MovingAttackerDrawsTheDiscardedAngleThenTheOffset) {
    // Attacker at (3, 0) moving (0, -2); the reset then places it again from this motion.
    Place(attacker, lumo::Vector2(3.0f, 0.0f), lumo::Vector2(0.0f, -2.0f));
    srand(7);
    minigame->ResetCharacters();

    // Replay: the angle that a standing attacker would use, then the offset from the reversed
    // velocity (+y), then one angle per defender.
    srand(7);
    // The reset draws this angle and discards it even for a moving attacker, so the draws after it
    // line up with the standing case.
    lumo::Random(0.0f, _TWO_PI);
    // For motion (0, -2) the reversed direction is +y, and the placement angle is that direction
    // plus a draw between -1.5707964 and 1.5707964.
    const float angle =
        lumo::Vector2(0.0f, 2.0f).GetAngle() + lumo::Random(-1.5707964f, 1.5707964f);
    EXPECT_EQ(PlaceOf(attacker)->position, lumo::Vector2(14.0f, 0.0f).GetRotated(angle));
    for (SkirmoCharacter* defender : defenders) {
        EXPECT_EQ(PlaceOf(defender)->position,
                  lumo::Vector2(5.0f, 0.0f).GetRotated(lumo::Random(0.0f, _TWO_PI)));
    }
    // The reset keeps the attacker's velocity instead of clearing it.
    EXPECT_EQ(MotionOf(attacker)->velocity, lumo::Vector2(0.0f, -2.0f));
}

TEST_F(SkirmoMinigameTest, RoundEndsAtTheCentreAndBeyondTheArena) {
    // Won inside 0.75 m of the centre and lost beyond 16 m, both bounds exclusive: 0.7499 and (0,
    // 0) win while 0.75 does not; 16.0 is still in play, while 16.001 and (-12, -12), about 16.97
    // m out, lose.
    const struct {
        lumo::Vector2 position;
        bool won;
        bool lost;
    } cases[] = {
        {lumo::Vector2(0.75f, 0.0f), false, false},  {lumo::Vector2(0.0f, -0.7499f), true, false},
        {lumo::Vector2(0.0f, 0.0f), true, false},    {lumo::Vector2(16.0f, 0.0f), false, false},
        {lumo::Vector2(0.0f, 16.001f), false, true}, {lumo::Vector2(-12.0f, -12.0f), false, true},
    };
    for (const auto& c : cases) {
        Place(attacker, c.position);
        // Both conditions read the current place only; no step runs, so nothing moves the attacker
        // between cases.
        EXPECT_EQ(minigame->IsAttackerWinningCondition(), c.won) << c.position;
        EXPECT_EQ(minigame->IsAttackerLosingCondition(), c.lost) << c.position;
    }
}

TEST_F(SkirmoMinigameTest, ResetAfterAWinPlacesTheAttackerOnTheSideItCameFrom) {
    ParkDefenders();
    // 0.5 m from the centre is a win, and moving -x means it came from +x.
    Place(attacker, lumo::Vector2(0.5f, 0.0f), lumo::Vector2(-1.0f, 0.0f));
    minigame->StepPhysicsTime();

    lumo::Vector2 position = PlaceOf(attacker)->position;
    EXPECT_NEAR(position.GetLength(), 14.0f, _TOLERANCE);
    // Came from +x, so placed within a quarter turn of +x.
    EXPECT_GE(position.x, -_TOLERANCE);
    EXPECT_FALSE(minigame->IsAttackerLosingCondition());
    for (SkirmoCharacter* defender : defenders) {
        EXPECT_NEAR(PlaceOf(defender)->position.GetLength(), 5.0f, _TOLERANCE);
    }
}

TEST_F(SkirmoMinigameTest, ResetAfterALossKeepsVelocitiesAndHeights) {
    ParkDefenders();
    // 16.5 m out is a loss; moving +x, it is placed back on the -x side, and its speed after one
    // step of drag, 3 × 0.984 = 2.952, is still above 2.
    Place(attacker, lumo::Vector2(16.5f, 0.0f), lumo::Vector2(3.0f, 0.0f));
    // A raised defender shows that the reset leaves heights alone.
    PlaceOf(defenders[0])->z = 0.5f;
    minigame->StepPhysicsTime();

    lumo::Vector2 position = PlaceOf(attacker)->position;
    EXPECT_NEAR(position.GetLength(), 14.0f, _TOLERANCE);
    EXPECT_LE(position.x, _TOLERANCE);
    EXPECT_GT(MotionOf(attacker)->velocity.x, 2.0f);
    EXPECT_GT(PlaceOf(defenders[0])->z, 0.0f);
}

TEST_F(SkirmoMinigameTest, DragAndGravityActOnEveryMovingEntity) {
    const struct {
        lumo::Vector2 velocity;
        float z;
        lumo::Vector2 draggedVelocity;
        float fallenZ;
    } cases[] = {
        {lumo::Vector2(10.0f, 0.0f), 0.05f, lumo::Vector2(9.84f, 0.0f), 0.0f},
        {lumo::Vector2(0.0f, -1.0f), 0.0f, lumo::Vector2(0.0f, -0.984f), 0.0f},
        {lumo::Vector2(0.0f, 0.0f), 1.0f, lumo::Vector2(0.0f, 0.0f), 1.0f - 0.07848f},
        {lumo::Vector2(3.0f, 4.0f), 0.0f, lumo::Vector2(2.952f, 3.936f), 0.0f},
    };
    std::vector<SkirmoCharacter*> characters = {attacker, defenders[0], defenders[1], defenders[2]};
    for (size_t i = 0; i < 4; ++i) {
        MotionOf(characters[i])->velocity = cases[i].velocity;
        PlaceOf(characters[i])->z = cases[i].z;
    }
    // Each call multiplies both velocity components by 0.984, as in 10 → 9.84 and (3, 4) → (2.952,
    // 3.936); an entity 1 m up falls 0.07848 m in its first step, and one at 0.05 m stops on the
    // floor at 0.
    minigame->ApplyPhysicsToActors();
    for (size_t i = 0; i < 4; ++i) {
        lumo::Vector2 velocity = MotionOf(characters[i])->velocity;
        EXPECT_NEAR(velocity.x, cases[i].draggedVelocity.x, _TOLERANCE) << i;
        EXPECT_NEAR(velocity.y, cases[i].draggedVelocity.y, _TOLERANCE) << i;
        EXPECT_NEAR(PlaceOf(characters[i])->z, cases[i].fallenZ, _TOLERANCE) << i;
    }
    // A second step keeps the landed attacker at exactly 0.
    minigame->ApplyPhysicsToActors();
    EXPECT_FLOAT_EQ(PlaceOf(attacker)->z, 0.0f);
}

TEST_F(SkirmoMinigameTest, CancelPausesOnlyOnItsPressEdge) {
    ParkDefenders();
    Place(attacker, lumo::Vector2(8.0f, 0.0f), lumo::Vector2(5.0f, 0.0f));
    // The press is seen on the next step, which pauses.
    PressKey(SDLK_ESCAPE);
    minigame->StepPhysicsTime();
    EXPECT_TRUE(minigame->IsPaused());
    // Nothing moves while paused.
    minigame->StepPhysicsTime();
    EXPECT_EQ(PlaceOf(attacker)->position, lumo::Vector2(8.0f, 0.0f));
    EXPECT_EQ(MotionOf(attacker)->velocity, lumo::Vector2(5.0f, 0.0f));

    // Resumed with the key still held: no new edge, no pause.
    minigame->Unpause();
    minigame->StepPhysicsTime();
    EXPECT_FALSE(minigame->IsPaused());
    EXPECT_GT(PlaceOf(attacker)->position.x, 8.0f);

    // After a release and a new press, the next step sees a fresh edge and pauses again.
    ReleaseKey(SDLK_ESCAPE);
    minigame->StepPhysicsTime();
    EXPECT_FALSE(minigame->IsPaused());
    PressKey(SDLK_ESCAPE);
    minigame->StepPhysicsTime();
    EXPECT_TRUE(minigame->IsPaused());
}

TEST_F(SkirmoMinigameTest, CameraLooksHalfWayToTheAttackerFromThePictureHeight) {
    // The camera goes to half the attacker's place, so (10, 4) gives (5, 2).
    Place(attacker, lumo::Vector2(10.0f, 4.0f));
    minigame->StepGraphicsTime();
    auto* camera = EntityAt(0)->GetComponentIfExists<PositionComponent>();
    EXPECT_EQ(camera->position, lumo::Vector2(5.0f, 2.0f));
    EXPECT_FLOAT_EQ(camera->z, 9.0f);  // 180 internal pixels at 20 pixels per metre

    const struct {
        unsigned int width;
        unsigned int height;
        float distance;
    } cases[] = {{640, 360, 180.0f}, {1280, 720, 180.0f}, {800, 600, 225.0f}, {200, 112, 112.0f}};
    // After each resize the camera distance must match the window: 180 at both 16:9 sizes, 225 at
    // 800 × 600 and 112 at 200 × 112.
    for (const auto& c : cases) {
        game.WindowResizedCallback(c.width, c.height);
        minigame->OnWindowResized(c.width, c.height);
        EXPECT_FLOAT_EQ(GetCameraZDistanceForSameSizedPixels(&game), c.distance) << c.width;
        minigame->StepGraphicsTime();
    }
}

TEST_F(SkirmoMinigameTest, ClosestCharacterKeepsTheEarlierOnTies) {
    // From the origin defenders 1 and 2 are both 3 m away, and defender 1, earlier in the list, is
    // returned; from (0, 4) defender 0 is 1 m away and wins outright.
    Place(defenders[0], lumo::Vector2(0.0f, 5.0f));
    Place(defenders[1], lumo::Vector2(0.0f, -3.0f));
    Place(defenders[2], lumo::Vector2(3.0f, 0.0f));
    EXPECT_EQ(minigame->GetClosestCharacter(TEAM_DEFENDER, lumo::Vector2(0.0f, 0.0f)),
              defenders[1]);
    EXPECT_EQ(minigame->GetClosestCharacter(TEAM_DEFENDER, lumo::Vector2(0.0f, 4.0f)),
              defenders[0]);
    EXPECT_EQ(minigame->GetClosestCharacter(TEAM_ATTACKER, lumo::Vector2(0.0f, 4.0f)), attacker);
}

TEST_F(SkirmoMinigameTest, PhysicsContactsReachTheInteractionHandler) {
    game.RunUntilPhysicsTime(1208);
    ParkDefenders();
    Place(attacker, lumo::Vector2(8.0f, 0.0f));
    // The dash is requested after the physics clock has run to 1208 ms, and the request must be
    // granted.
    ASSERT_TRUE(attacker->RequestDashMove(lumo::Vector2(1.0f, 0.0f)));
    // Character steps alone carry the dash forward; no stage step runs, so no contact is handled
    // yet.
    for (int step = 0; step < 25; ++step) {
        attacker->StepPhysicsTime();
    }
    Place(defenders[0], lumo::Vector2(8.6f, 0.0f));
    // One stage step must find the contact and pass it to the minigame, which hurts the defender
    // and leaves the attacker dashing.
    minigame->GetStage()->StepPhysicsTime();
    EXPECT_EQ(defenders[0]->GetActiveMoveType(), MOVE_HURT);
    EXPECT_EQ(attacker->GetActiveMoveType(), MOVE_DASH);
}

TEST_F(SkirmoMinigameTest, StopSkirmoRaisesTheStopSignal) {
    int raised = 0;
    minigame->stopSignal.connect([&raised] { ++raised; });
    minigame->StopSkirmo();
    EXPECT_EQ(raised, 1);
}

// Scripted places of the attacker and what one step then reports, once per ending.
TEST_F(SkirmoMinigameTest, EachRoundEndingIsReportedOnceWithItsOutcome) {
    std::vector<e_SkirmoRoundOutcome> reported;
    minigame->roundEndedSignal.connect(
        [&reported](e_SkirmoRoundOutcome outcome) { reported.push_back(outcome); });
    const struct {
        lumo::Vector2 position;
        std::vector<e_SkirmoRoundOutcome> expected;
    } cases[] = {
        {lumo::Vector2(0.0f, 0.7499f), {ROUND_WON}},
        {lumo::Vector2(16.001f, 0.0f), {ROUND_LOST}},
        {lumo::Vector2(8.0f, 0.0f), {}},
    };
    // Parking the defenders for each case keeps them from touching the attacker and changing the
    // outcome.
    for (const auto& c : cases) {
        ParkDefenders();
        Place(attacker, c.position);
        reported.clear();
        minigame->StepPhysicsTime();
        EXPECT_EQ(c.expected, reported) << c.position;
        reported.clear();
        // A round that has not ended leaves nothing to report on either step.
        minigame->StepPhysicsTime();  // the characters were placed again: no second report
        EXPECT_TRUE(reported.empty()) << c.position;
    }
}

TEST_F(SkirmoMinigameTest, HintWithTheKeysShowsUntilThePlayerFirstMoves) {
    // The hint is shown from the start, with the default bindings.
    EXPECT_TRUE(minigame->IsHintShown());
    EXPECT_EQ("Arrows: move   S: dash   Esc: pause", minigame->GetHud()->GetHint());
    ParkDefenders();
    // A step with no key held leaves it up.
    minigame->StepPhysicsTime();
    EXPECT_TRUE(minigame->IsHintShown());
    // One press and release of an arrow counts as the first move, and the hint's text is cleared
    // from the HUD as well.
    PressKey(SDLK_RIGHT);
    minigame->StepPhysicsTime();
    ReleaseKey(SDLK_RIGHT);
    minigame->StepPhysicsTime();
    EXPECT_FALSE(minigame->IsHintShown());
    EXPECT_EQ("", minigame->GetHud()->GetHint());
}

// The hint names the keys and buttons as they are bound.
TEST(SkirmoKeyHint, NamesTheBoundKeysOrButtons) {
    const struct {
        const char* config;
        bool controller;
        const char* hint;
    } cases[] = {
        {"", false, "Arrows: move   S: dash   Esc: pause"},
        {"", true, "Stick: move   A: dash   Start: pause"},
        {"\"input_key_dash\" \"D\"\n\"input_key_pause\" \"P\"\n", false,
         "Arrows: move   D: dash   P: pause"},
        {"\"input_key_up\" \"W\"\n\"input_key_down\" \"S\"\n\"input_key_left\" \"A\"\n"
         "\"input_key_right\" \"D\"\n\"input_key_dash\" \"Space\"\n",
         false, "W/A/S/D: move   Space: dash   Esc: pause"},
        {"\"input_button_dash\" \"x\"\n\"input_button_pause\" \"back\"\n", true,
         "Stick: move   X: dash   Back: pause"},
    };
    for (const auto& c : cases) {
        // Each case builds its own game from its config text, so bindings never carry over between
        // cases; actions the text leaves out keep their default names.
        PendraTestGame game(c.config);
        EXPECT_EQ(c.hint, GetSkirmoKeyHint(game.GetBindings(), c.controller)) << c.config;
    }
}

TEST(SkirmoMinigame, KeyHintsOffShowNoHint) {
    // With key hints turned off in the config, the hint is hidden from the start and a step does
    // not bring it back.
    SkirmoArena arena(1, "\"gameplay_keyhints\" \"0\"\n");
    EXPECT_FALSE(arena.minigame->IsHintShown());
    EXPECT_EQ("", arena.minigame->GetHud()->GetHint());
    arena.minigame->StepPhysicsTime();
    EXPECT_EQ("", arena.minigame->GetHud()->GetHint());
}

// The banner counts running steps only, so a pause does not use it up.
TEST_F(SkirmoMinigameTest, BannerAfterARoundEndingLastsItsTimeOfPlay) {
    SkirmoHud* hud = minigame->GetHud();
    EXPECT_FALSE(hud->IsBannerShown());
    const struct {
        lumo::Vector2 position;
        const char* banner;
    } cases[] = {{lumo::Vector2(0.0f, 0.5f), "Centre reached!"},
                 {lumo::Vector2(0.0f, 16.5f), "Knocked out!"}};
    for (const auto& c : cases) {
        ParkDefenders();
        Place(attacker, c.position);
        // This step ends the round and raises the banner that names how it ended.
        minigame->StepPhysicsTime();
        EXPECT_EQ(c.banner, hud->GetBannerText());
        minigame->SetPaused(true);
        // Steps taken while paused must not count toward the banner's time.
        for (int i = 0; i < 300; ++i) {
            minigame->StepPhysicsTime();
        }
        minigame->SetPaused(false);
        EXPECT_TRUE(hud->IsBannerShown()) << c.banner;
        // 1200 ms are 150 steps of 8 ms after the step that ended the round.
        for (int i = 0; i < 149; ++i) {
            // Putting the attacker back at 8 m before each step keeps another round from ending
            // and replacing the banner.
            Place(attacker, lumo::Vector2(8.0f, 0.0f));
            minigame->StepPhysicsTime();
        }
        EXPECT_TRUE(hud->IsBannerShown()) << c.banner;
        minigame->StepPhysicsTime();
        EXPECT_FALSE(hud->IsBannerShown()) << c.banner;
    }
}

namespace {

// The arena's first frame at a 320 x 180 window, where both compositions draw at the same scale;
// red, green, blue bytes row by row.
std::vector<uint8_t> ArenaPicture(const std::string& pixelPerfect) {
    // Seed 7 and a 320 × 180 window, with the pixel-perfect setting given by the caller.
    SkirmoArena arena(7,
                      "\"graphics_resolution_custom_width\" \"320\"\n"
                      "\"graphics_resolution_custom_height\" \"180\"\n"
                      "\"graphics_pixelperfect\" \"" +
                          pixelPerfect + "\"\n");
    SDL_Renderer* renderer = arena.game.GetSDLRenderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    arena.minigame->StepGraphicsTime();
    // RGB24 gives three bytes per pixel, so one row is 320 × 3 bytes, the pitch passed to the
    // read.
    std::vector<uint8_t> picture(320 * 180 * 3);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture.data(), 320 * 3);
    return picture;
}

}  // namespace

TEST(SkirmoArenaPicture, PixelPerfectCompositionLooksLikeTheDefault) {
    // Mean absolute difference per channel, in 0..255.
    constexpr double kLargestMeanDifference = 2.0;
    const std::vector<uint8_t> original = ArenaPicture("0");
    const std::vector<uint8_t> composed = ArenaPicture("1");
    ASSERT_EQ(original.size(), composed.size());
    std::array<double, 3> difference = {0.0, 0.0, 0.0};
    std::array<double, 3> brightness = {0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < original.size(); ++k) {
        // Channels repeat every three bytes, so k % 3 picks red, green or blue.
        difference[k % 3] += std::abs(int(original[k]) - int(composed[k]));
        brightness[k % 3] += original[k];
    }
    const double pixels = static_cast<double>(original.size() / 3);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_LT(difference[channel] / pixels, kLargestMeanDifference) << channel;
        // Not two black pictures: the lit arena is there.
        EXPECT_GT(brightness[channel] / pixels, 10.0) << channel;
    }
}

TEST_F(SkirmoMinigameTest, GoalBannerShowsForItsFirstTwoSecondsOfPlay) {
    SkirmoHud* hud = minigame->GetHud();
    ParkDefenders();
    Place(attacker, lumo::Vector2(8.0f, 0.0f));
    // The first running step shows the goal banner, since no round has ended.
    minigame->StepPhysicsTime();
    EXPECT_EQ("Reach the centre!", hud->GetBannerText());
    minigame->SetPaused(true);
    // 400 paused steps add no play time and leave the banner up.
    for (int i = 0; i < 400; ++i) {
        minigame->StepPhysicsTime();
    }
    minigame->SetPaused(false);
    // 2000 ms are 250 steps of 8 ms, the first one included.
    for (int i = 0; i < 248; ++i) {
        Place(attacker, lumo::Vector2(8.0f, 0.0f));
        minigame->StepPhysicsTime();
    }
    EXPECT_EQ("Reach the centre!", hud->GetBannerText());
    // One plus 248 steps kept the banner; this step is the 250th and removes it.
    minigame->StepPhysicsTime();
    EXPECT_FALSE(hud->IsBannerShown());
    EXPECT_EQ(250u * 8u, minigame->GetPlayTime_ms());
}

// A round's end is in the player's records at once; a streak that passes the best one before it
// is announced instead of the centre, and the HUD shows the best streak.
TEST_F(SkirmoMinigameTest, RoundsGoToTheRecordsAndABeatenBestStreakIsAnnounced) {
    SkirmoRecords* records = game.GetRecords();
    // One win, then one loss before play: the best streak on record is 1 and the current one is 0.
    records->RecordRound(DIFFICULTY_NORMAL, true);
    records->RecordRound(DIFFICULTY_NORMAL, false);
    const char* banners[] = {"Centre reached!", "New best streak!", "Centre reached!"};
    // Three wins follow: streak 1 only ties the best, streak 2 passes it and is announced, and
    // streak 3 gets the plain banner again.
    for (const char* banner : banners) {
        ParkDefenders();
        Place(attacker, lumo::Vector2(0.0f, 0.5f));
        minigame->StepPhysicsTime();
        EXPECT_EQ(banner, minigame->GetHud()->GetBannerText());
    }
    // A graphics step fills in the HUD's streak and level texts.
    minigame->StepGraphicsTime();
    EXPECT_EQ("Best streak 3", minigame->GetHud()->GetBestStreakText());
    EXPECT_EQ("Normal", minigame->GetHud()->GetLevelText());
    // A new SkirmoRecords read from the file counts 4 wins, the one recorded before plus these
    // three, so each round was written as it ended.
    EXPECT_EQ(4u, SkirmoRecords("pendra.records").Get(DIFFICULTY_NORMAL).won);
}

namespace {

const char* const _SMALL_WINDOW =
    "\"graphics_resolution_custom_width\" \"320\"\n"
    "\"graphics_resolution_custom_height\" \"180\"\n";

// Mean of all channels of the window, 0..255.
double MeanBrightness(SDL_Renderer* renderer, int width, int height) {
    // Three bytes per pixel in RGB24, with a row pitch of width × 3.
    std::vector<uint8_t> picture(static_cast<size_t>(width * height * 3));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture.data(), width * 3);
    double sum = 0.0;
    for (uint8_t channel : picture) {
        sum += channel;
    }
    return sum / static_cast<double>(picture.size());
}

}  // namespace

TEST(SkirmoArenaPicture, PausedArenaIsDrawnAtHalfItsBrightnessWithoutTheHint) {
    SkirmoArena arena(7, _SMALL_WINDOW);
    SDL_Renderer* renderer = arena.game.GetSDLRenderer();
    std::array<double, 2> brightness{};
    // Indexing with the bool puts the running picture at 0 and the paused one at 1.
    for (bool paused : {false, true}) {
        arena.minigame->SetPaused(paused);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        arena.minigame->StepGraphicsTime();
        brightness[paused] = MeanBrightness(renderer, 320, 180);
    }
    EXPECT_NEAR(brightness[1] / brightness[0], 0.5, 0.08);
    // The hint is still due once play goes on.
    EXPECT_TRUE(arena.minigame->IsHintShown());
}

// Wherever the attacker goes, its marker is drawn in the arena's picture right over its head, at
// every window size, in a green no defender wears and at full brightness.
TEST(SkirmoPlayerMarker, FollowsTheAttackerAtEveryWindowSize) {
    lumo::SurfacePointer markerPicture(IMG_Load("res/skirmo/marker.png"));
    ASSERT_NE(nullptr, markerPicture);
    // Reads one pixel of the marker image from inside the arrow's fill and converts it through
    // that surface's format; the window is then searched for exactly that colour.
    const uint32_t fill = static_cast<const uint32_t*>(markerPicture->pixels)[2 * 13 + 6];
    uint8_t fillRed, fillGreen, fillBlue;
    SDL_GetRGB(fill, markerPicture->format, &fillRed, &fillGreen, &fillBlue);

    // 641 × 361 is not a multiple of 320 × 180, which checks the marker's place at an uneven
    // window size.
    const struct { int width, height; } sizes[] = {{320, 180}, {641, 361}, {1280, 720}};
    for (const auto& size : sizes) {
        SkirmoArena arena(7, "\"graphics_resolution_custom_width\" \"" +
                                 std::to_string(size.width) +
                                 "\"\n\"graphics_resolution_custom_height\" \"" +
                                 std::to_string(size.height) + "\"\n");
        const lumo::Rectangle viewport = arena.game.GetMainViewport();
        // Window pixels per internal pixel, which scales the pixel count and the tolerances below.
        const int ratio = static_cast<int>(arena.game.GetContextPixelsPerInternalPixel());
        SDL_Renderer* renderer = arena.game.GetSDLRenderer();
        // The last place is at the top of the picture, where the marker stays at the edge.
        for (const lumo::Vector2& place :
             {lumo::Vector2(10.0f, 0.0f), lumo::Vector2(-5.0f, 8.0f), lumo::Vector2(11.0f, 4.0f),
              lumo::Vector2(-10.0f, -10.0f)}) {
            for (size_t i = 0; i < arena.defenders.size(); ++i) {
                // The defenders are moved 30 m out, well beyond the arena's edge and away from the
                // attacker.
                SkirmoArena::Place(arena.defenders[i], lumo::Vector2(30.0f, 4.0f * i));
            }
            SkirmoArena::Place(arena.attacker, place);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            arena.minigame->StepGraphicsTime();

            std::vector<uint8_t> picture(static_cast<size_t>(size.width * size.height * 3));
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture.data(),
                                 size.width * 3);
            // Sums every pixel of exactly the fill colour to find the centre of the drawn fill.
            double sumX = 0.0, sumY = 0.0, count = 0.0;
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    const uint8_t* pixel = &picture[static_cast<size_t>((y * size.width + x) * 3)];
                    if (pixel[0] == fillRed && pixel[1] == fillGreen && pixel[2] == fillBlue) {
                        sumX += x;
                        sumY += y;
                        count += 1.0;
                    }
                }
            }
            // The arrow's fill: 11 + 9 + 7 + 5 + 3 + 1 less its outline, 25 internal pixels.
            EXPECT_GE(count, 20.0 * ratio * ratio) << size.width << " " << place;
            // A camera set up like the minigame's: half way to the attacker, at the window's
            // distance scaled down by 20, turned by -π/4, squashed to half height, with a
            // quarter-turn field of view; it projects the expected marker place into window
            // pixels.
            lumo::Camera camera;
            camera.spatial.position = place * 0.5f;
            camera.spatial.z = GetCameraZDistanceForSameSizedPixels(&arena.game) / 20.0f;
            camera.spatial.rotation = -lumo::_PI / 4.0f;
            camera.spatial.scale = lumo::Vector2(1.0f, 0.5f);
            camera.fieldOfView = lumo::_HALF_PI;
            lumo::Vector2 head =
                lumo::WorldToScreenVector(place + lumo::Vector2(-2.9f, -2.9f), viewport, camera);
            // Near the top of the picture, the expected point is kept at least 3.5 internal pixels
            // below the viewport's top edge.
            head.y = std::max(head.y, static_cast<float>(viewport.position.y + 3.5 * ratio));
            // The fill sits a little above the arrow's middle.
            EXPECT_NEAR(sumX / count, head.x, 1.5 * ratio) << size.width << " " << place;
            EXPECT_NEAR(sumY / count, head.y, 3.0 * ratio) << size.width << " " << place;
        }
    }
}
