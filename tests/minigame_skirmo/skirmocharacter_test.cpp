/*
 * Checks how SkirmoCharacter builds its entity, which way it faces, how it accelerates, which
 * animation it shows, when it grants dash, walk and hurt moves, and what ChooseCharacterLook
 * returns. The fixture inherits game, stage and MakeCharacter from SkirmoCharacterWorld. Time
 * moves in two ways: Step calls the character's own StepPhysicsTime directly, while
 * game.onPhysicsStep hooks into RunUntilPhysicsTime so a test can act at given game times. Sprite
 * sequences are read only after StepGraphicsTime. The look test builds moves directly, with no
 * character involved.
 */
#include "minigame_skirmo/skirmocharacter.h"

#include "lumo/angles.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lumo/animatedsprite.h"
#include "minigame_skirmo/skirmodashmove.h"
#include "minigame_skirmo/skirmohurtmove.h"
#include "minigame_skirmo/skirmotestgame.h"
#include "minigame_skirmo/skirmowalkmove.h"
#include "world/components.h"
#include "world/entity.h"
#include "world/stage.h"

namespace {
const float _TOLERANCE = 1e-4f;
using lumo::_PI;

class SkirmoCharacterTest : public ::testing::Test, public SkirmoCharacterWorld {
protected:
    // The static_cast assumes the entity has a sprite component holding a lumo::AnimatedSprite;
    // BuildsItsEntityOnTheStage checks that the component exists.
    static lumo::AnimatedSprite* SpriteOf(SkirmoCharacter& character) {
        auto* component = character.GetEntity()->GetComponentIfExists<SpriteComponent>();
        return static_cast<lumo::AnimatedSprite*>(component->sprite.get());
    }

    // Steps only the character. It does not run the game loop, so hooks set on game.onPhysicsStep
    // do not fire here.
    static void Step(SkirmoCharacter& character, int steps) {
        for (int i = 0; i < steps; ++i) {
            character.StepPhysicsTime();
        }
    }
};

// Returns a dash towards +x that has run elapsed_ms in one StepTime call with a default frame.
// This lets the look test sample the dash at a chosen phase without a character or a stage.
SkirmoDashMove DashAt(unsigned int elapsed_ms) {
    SkirmoDashMove dash(lumo::Vector2(1.0f, 0.0f), lumo::Vector2());
    dash.StepTime(SkirmoMoveFrame(), lumo::Vector2(), elapsed_ms);
    return dash;
}
}  // namespace

TEST_F(SkirmoCharacterTest, BuildsItsEntityOnTheStage) {
    auto character = MakeCharacter(lumo::Vector2(5.0f, 0.0f));
    ASSERT_EQ(stage.entities.size(), 1u);
    Entity* entity = character->GetEntity();
    EXPECT_EQ(stage.entities[0].get(), entity);

    // The components are compared by index, so adding or reordering components when a character is
    // built breaks this check as well as the count of 5.
    const e_ComponentType order[] = {COMPONENT_POSITION, COMPONENT_MOTION, COMPONENT_COLLISION,
                                     COMPONENT_SHADOW, COMPONENT_SPRITE};
    ASSERT_EQ(entity->components.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(entity->components[i]->type, order[i]);
    }
    EXPECT_EQ(entity->GetComponentIfExists<PositionComponent>()->position,
              lumo::Vector2(5.0f, 0.0f));
    EXPECT_FLOAT_EQ(entity->GetComponentIfExists<CollisionComponent>()->radius, 0.45f);
    EXPECT_FLOAT_EQ(entity->GetComponentIfExists<CollisionComponent>()->mass, 1.0f);
    EXPECT_FLOAT_EQ(entity->GetComponentIfExists<ShadowComponent>()->size, 1.0f);
    EXPECT_FLOAT_EQ(entity->GetComponentIfExists<ShadowComponent>()->intensity, 0.75f);
    auto* sprite = entity->GetComponentIfExists<SpriteComponent>();
    EXPECT_EQ(sprite->offset, lumo::Vector2(-1.25f, -1.25f));
    EXPECT_EQ(sprite->layer, 50);
    EXPECT_EQ(sprite->sprite->GetWidth(), 2u);
    EXPECT_EQ(sprite->sprite->GetHeight(), 2u);

    // A character made without a team reports TEAM_DEFENDER and begins in a walk move.
    EXPECT_EQ(character->GetActiveMoveType(), MOVE_WALK);
    EXPECT_EQ(character->GetTeam(), TEAM_DEFENDER);
}

// The facing is the angle of the direction towards the origin. From (5, 0) that direction is (-1,
// 0), giving pi. From (0, -3) it is (0, 1), giving pi / 2. At the origin there is no direction,
// and the angle comes out as exactly 0.
TEST_F(SkirmoCharacterTest, FacesTheArenaCentre) {
    EXPECT_NEAR(MakeCharacter(lumo::Vector2(5.0f, 0.0f))->GetFacingAngle(), _PI, _TOLERANCE);
    EXPECT_NEAR(MakeCharacter(lumo::Vector2(0.0f, -3.0f))->GetFacingAngle(), _PI / 2, _TOLERANCE);
    EXPECT_FLOAT_EQ(MakeCharacter(lumo::Vector2(0.0f, 0.0f))->GetFacingAngle(), 0.0f);
}

TEST_F(SkirmoCharacterTest, AnimationSequencesFollowKindAndDirection) {
    auto character = MakeCharacter(lumo::Vector2(0.0f, 0.0f));
    lumo::AnimatedSprite* sprite = SpriteOf(*character);
    // 8 x kind + direction, the frames of each kind in its row.
    const struct {
        unsigned int sequence;
        std::vector<unsigned int> columns;
    } cases[] = {{3, {0}}, {8 + 5, {2, 3}}, {16 + 7, {0, 5, 0}}, {24 + 1, {7, 0}}};
    for (const auto& c : cases) {
        sprite->SelectSequence(c.sequence);
        sprite->StepTime(0);
        EXPECT_EQ(sprite->GetSelectedY(), c.sequence % 8) << c.sequence;
        EXPECT_EQ(sprite->GetSelectedX(), c.columns[0]) << c.sequence;
        EXPECT_EQ(sprite->GetCurrentFrame(), 0u);
    }
    // Sequence 31 = 24 + 7, the last direction of the fourth kind, is accepted as the current
    // sequence.
    sprite->SelectSequence(31);
    EXPECT_EQ(sprite->GetCurrentSequence(), 31u);
}

TEST_F(SkirmoCharacterTest, WalksTowardsTheInputAndShowsTheWalkAboveOneMetrePerSecond) {
    auto character = MakeCharacter(lumo::Vector2(0.0f, 0.0f));
    character->SetInputDirection(lumo::Vector2(1.0f, 0.0f));
    // The first walk, towards (0, 0), lasts two steps; then each step adds 0.16 m/s.
    Step(*character, 8);
    // Eight steps give two steps of the first walk and then six steps of acceleration: 6 x 0.16 =
    // 0.96 m/s.
    EXPECT_NEAR(character->GetCurrentMotionXY().x, 0.96f, _TOLERANCE);
    character->StepGraphicsTime();
    // At 0.96 m/s the sprite still shows kind 0. A facing of 0 maps to direction 7.
    EXPECT_EQ(SpriteOf(*character)->GetCurrentSequence(), 7u);  // standing, facing +x

    Step(*character, 1);
    // One more step gives 7 x 0.16 = 1.12 m/s, which is above the 1 m/s threshold, so the walking
    // kind 8 + 7 is shown.
    EXPECT_NEAR(character->GetCurrentMotionXY().x, 1.12f, _TOLERANCE);
    character->StepGraphicsTime();
    EXPECT_EQ(SpriteOf(*character)->GetCurrentSequence(), 8u + 7u);
    EXPECT_FLOAT_EQ(character->GetFacingAngle(), 0.0f);
}

TEST_F(SkirmoCharacterTest, StandingCharacterKeepsItsLastFacing) {
    auto character = MakeCharacter(lumo::Vector2(0.0f, 0.0f));
    character->SetInputDirection(lumo::Vector2(0.0f, 1.0f));
    Step(*character, 20);
    character->SetInputDirection(lumo::Vector2(0.0f, 0.0f));
    Step(*character, 40);
    // After 40 steps with no input, EXPECT_EQ requires the motion to reach exactly zero, not just
    // come close to it.
    EXPECT_EQ(character->GetCurrentMotionXY(), lumo::Vector2(0.0f, 0.0f));
    EXPECT_NEAR(character->GetFacingAngle(), _PI / 2, _TOLERANCE);
    character->StepGraphicsTime();
    // Sequence 1 is the standing kind with the facing of pi / 2 kept from the last walk, so a zero
    // input does not reset the facing.
    EXPECT_EQ(SpriteOf(*character)->GetCurrentSequence(), 1u);
}

TEST_F(SkirmoCharacterTest, DashCoolDownCountsFromTheStartOfTheLastDash) {
    auto character = MakeCharacter(lumo::Vector2(0.0f, 0.0f));
    // Physics time of a request and whether it is granted.
    const std::map<unsigned int, bool> expected = {{8, false},    {1200, false}, {1208, true},
                                                   {1600, false}, {2408, false}, {2416, true}};
    std::map<unsigned int, bool> granted;
    // The request is made before the character's step at the same game time, so a dash granted at
    // 1208 starts moving in that step.
    game.onPhysicsStep = [&] {
        const unsigned int now_ms = game.GetPhysicsTime_ms();
        if (expected.count(now_ms) > 0) {
            granted[now_ms] = character->RequestDashMove(lumo::Vector2(0.0f, 1.0f));
        }
        character->StepPhysicsTime();
    };
    // Running to 2424 leaves the dash granted at 2416 still active for the final check.
    game.RunUntilPhysicsTime(2424);
    EXPECT_EQ(granted, expected);
    EXPECT_EQ(character->GetActiveMoveType(), MOVE_DASH);
}

TEST_F(SkirmoCharacterTest, MoveRequestsFollowTheReplacementRules) {
    game.RunUntilPhysicsTime(1208);
    auto character = MakeCharacter(lumo::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(character->RequestWalkMove(lumo::Vector2(1.0f, 0.0f)));

    ASSERT_TRUE(character->RequestDashMove(lumo::Vector2(0.0f, 1.0f)));
    EXPECT_EQ(character->GetActiveMoveType(), MOVE_DASH);
    EXPECT_FALSE(character->RequestWalkMove(lumo::Vector2(1.0f, 0.0f)));
    EXPECT_FALSE(character->RequestDashMove(lumo::Vector2(1.0f, 0.0f)));

    // A hurt move replaces a dash. While hurt, every request is refused, including a second hurt
    // move.
    EXPECT_TRUE(character->RequestHurtMove(lumo::Vector2(0.0f, 4.0f)));
    EXPECT_EQ(character->GetActiveMoveType(), MOVE_HURT);
    EXPECT_FALSE(character->RequestHurtMove(lumo::Vector2(1.0f, 0.0f)));
    EXPECT_FALSE(character->RequestDashMove(lumo::Vector2(1.0f, 0.0f)));
    EXPECT_FALSE(character->RequestWalkMove(lumo::Vector2(1.0f, 0.0f)));

    // The push direction is normalized: the knock-back starts at 15 m/s.
    Step(*character, 1);
    EXPECT_NEAR(character->GetCurrentMotionXY().y, 15.0f, _TOLERANCE);
    // The hurt move ends after 800 ms and hands over to walking.
    Step(*character, 100);
    EXPECT_EQ(character->GetActiveMoveType(), MOVE_WALK);
}

TEST_F(SkirmoCharacterTest, StartedDashesAndHurtMovesAreReportedOnce) {
    game.RunUntilPhysicsTime(1208);
    auto character = MakeCharacter(lumo::Vector2(0.0f, 0.0f));
    std::vector<e_SkirmoMoveType> started;
    character->moveStartedSignal.connect(
        [&started](e_SkirmoMoveType type) { started.push_back(type); });
    character->RequestWalkMove(lumo::Vector2(1.0f, 0.0f));
    character->RequestDashMove(lumo::Vector2(0.0f, 1.0f));
    character->RequestDashMove(lumo::Vector2(0.0f, 1.0f));  // refused: dashing already
    character->RequestHurtMove(lumo::Vector2(1.0f, 0.0f));
    character->RequestHurtMove(lumo::Vector2(1.0f, 0.0f));  // refused: hurt already
    // The walk request fires no signal, and refused requests fire none either, so only the two
    // moves actually started are reported.
    EXPECT_EQ(std::vector<e_SkirmoMoveType>({MOVE_DASH, MOVE_HURT}), started);
}

TEST_F(SkirmoCharacterTest, ZeroDirectionsFallBackToTheFacing) {
    game.RunUntilPhysicsTime(1208);
    auto dasher = MakeCharacter(lumo::Vector2(5.0f, 0.0f));
    ASSERT_TRUE(dasher->RequestDashMove(lumo::Vector2(0.0f, 0.0f)));
    Step(*dasher, 51);  // the step computed at 400 ms, the dash's peak
    // With a zero direction the dash follows the facing. From (5, 0) the facing is pi, so the dash
    // peaks at 13 m/s along -x.
    EXPECT_NEAR(dasher->GetCurrentMotionXY().x, -13.0f, _TOLERANCE);
    EXPECT_NEAR(dasher->GetCurrentMotionXY().y, 0.0f, _TOLERANCE);

    auto victim = MakeCharacter(lumo::Vector2(0.0f, 5.0f));
    ASSERT_TRUE(victim->RequestHurtMove(lumo::Vector2(0.0f, 0.0f)));
    Step(*victim, 1);
    EXPECT_NEAR(victim->GetCurrentMotionXY().x, 0.0f, _TOLERANCE);
    // From (0, 5) the facing points to the centre, along (0, -1), so a zero push knocks the victim
    // along that facing at 15 m/s.
    EXPECT_NEAR(victim->GetCurrentMotionXY().y, -15.0f, _TOLERANCE);
}

TEST(SkirmoCharacterLook, DependsOnTheMoveAndTheSpeed) {
    const SkirmoWalkMove walk((lumo::Vector2()));
    const SkirmoDashMove starting = DashAt(0);
    const SkirmoDashMove lethal = DashAt(168);
    const SkirmoDashMove ending = DashAt(640);
    const SkirmoHurtMove hurt((lumo::Vector2(1.0f, 0.0f)));
    const std::array<float, 3> white = {1.0f, 1.0f, 1.0f};
    const struct {
        const char* name;
        const SkirmoMove& move;
        float speed;
        SkirmoCharacterLook look;
    } cases[] = {
        // Coming to rest after a dash or a hurt move shows an opaque, untinted character.
        {"at rest", walk, 0.0f, {ANIMATION_STANDING, 1.0f, white}},
        {"walking at 1 m/s", walk, 1.0f, {ANIMATION_STANDING, 1.0f, white}},
        {"walking faster", walk, 1.01f, {ANIMATION_WALKING, 1.0f, white}},
        {"dash starting", starting, 13.0f, {ANIMATION_DASHING, 1.0f, {1.0f, 0.6f, 0.6f}}},
        {"dash lethal", lethal, 13.0f, {ANIMATION_DASHING, 1.0f, {1.0f, 0.2f, 0.2f}}},
        {"dash ending", ending, 0.0f, {ANIMATION_DASHING, 1.0f, {1.0f, 0.6f, 0.6f}}},
        {"hurt", hurt, 0.0f, {ANIMATION_HURT, 0.5f, white}},
    };
    for (const auto& c : cases) {
        SkirmoCharacterLook look = ChooseCharacterLook(c.move, c.speed);
        EXPECT_EQ(look.kind, c.look.kind) << c.name;
        EXPECT_FLOAT_EQ(look.alpha, c.look.alpha) << c.name;
        EXPECT_EQ(look.color, c.look.color) << c.name;
    }
}
