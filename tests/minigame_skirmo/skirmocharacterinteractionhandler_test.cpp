/*
 * Checks SkirmoCharacterInteractionHandler.OnCollide, which decides what happens when two
 * character entities touch. A dash in its lethal phase turns a walking character of either team
 * into a hurt move that pushes it away from the dasher. Dashes outside that phase, and victims
 * that are already dashing or hurt, leave things unchanged. Entities the handler was not given are
 * ignored. The fixture owns the characters, registers each one with the handler in creation order,
 * and starts the clock at 1208 ms so that dashes clear the cool-down.
 */
#include "minigame_skirmo/skirmocharacterinteractionhandler.h"

#include <gtest/gtest.h>

#include <memory>

#include "minigame_skirmo/skirmotestgame.h"
#include "world/components.h"
#include "world/entity.h"

namespace {
const float _TOLERANCE = 1e-4f;

enum e_VictimState { VICTIM_WALKING, VICTIM_DASHING, VICTIM_HURT };

// Characters registered with a handler, on a game clock past the dash cool-down.
class SkirmoCharacterInteractionHandlerTest : public ::testing::Test, public SkirmoCharacterWorld {
protected:
    // 1208 ms is the first game time at which a dash is granted.
    SkirmoCharacterInteractionHandlerTest() { game.RunUntilPhysicsTime(1208); }

    // The handler receives only a raw pointer, while characters keeps ownership for the whole
    // test. Registration order sets the indices that EntitiesAreCharacters reports.
    SkirmoCharacter* Add(const lumo::Vector2& start, e_SkirmoTeam team = TEAM_DEFENDER) {
        characters.push_back(MakeCharacter(start, team));
        handler.AddCharacter(characters.back().get());
        return characters.back().get();
    }

    // A character whose dash has run elapsed_ms.
    SkirmoCharacter* AddDasher(const lumo::Vector2& start, unsigned int elapsed_ms,
                               e_SkirmoTeam team = TEAM_DEFENDER) {
        SkirmoCharacter* dasher = Add(start, team);
        EXPECT_TRUE(dasher->RequestDashMove(lumo::Vector2(1.0f, 0.0f)));
        // The loop steps in 8 ms units and rounds up. For example, 300 ms gives 38 steps (t = 0 to
        // 296), and 100 ms gives 13 steps.
        for (unsigned int t = 0; t < elapsed_ms; t += 8) {
            dasher->StepPhysicsTime();
        }
        return dasher;
    }

    // The velocity the character's move gives it in its next step.
    static lumo::Vector2 NextVelocity(SkirmoCharacter* character) {
        // This steps the character, so calling it changes the character's state as well as reading
        // it. Each test reads it once, right after the hurt move starts.
        character->StepPhysicsTime();
        return character->GetCurrentMotionXY();
    }

    SkirmoCharacterInteractionHandler handler;
    std::vector<std::unique_ptr<SkirmoCharacter>> characters;
};
}  // namespace

TEST_F(SkirmoCharacterInteractionHandlerTest, LethalDashHurtsOnlyWalkingCharacters) {
    const struct {
        unsigned int dashElapsed_ms;
        e_VictimState victimState;
        e_SkirmoTeam victimTeam;
        bool hurt;
    } cases[] = {
        {300, VICTIM_WALKING, TEAM_DEFENDER, true},  {300, VICTIM_WALKING, TEAM_ATTACKER, true},
        {100, VICTIM_WALKING, TEAM_DEFENDER, false}, {700, VICTIM_WALKING, TEAM_DEFENDER, false},
        {300, VICTIM_DASHING, TEAM_DEFENDER, false}, {300, VICTIM_HURT, TEAM_DEFENDER, false},
    };
    for (const auto& c : cases) {
        // Characters from earlier cases stay registered and overlap the new pair, but OnCollide is
        // called only for the new pair.
        SkirmoCharacter* dasher = AddDasher(lumo::Vector2(0.0f, 0.0f), c.dashElapsed_ms);
        SkirmoCharacter* victim = Add(lumo::Vector2(0.5f, 0.0f), c.victimTeam);
        if (c.victimState == VICTIM_DASHING) {
            ASSERT_TRUE(victim->RequestDashMove(lumo::Vector2(0.0f, 1.0f)));
        } else if (c.victimState == VICTIM_HURT) {
            ASSERT_TRUE(victim->RequestHurtMove(lumo::Vector2(0.0f, 1.0f)));
        }
        const e_SkirmoMoveType before = victim->GetActiveMoveType();
        handler.OnCollide(dasher->GetEntity(), victim->GetEntity());

        SCOPED_TRACE(testing::Message() << "dash at " << c.dashElapsed_ms << " ms, victim state "
                                        << c.victimState << ", team " << c.victimTeam);
        // The dasher keeps dashing whether or not it hurts the victim.
        EXPECT_EQ(dasher->GetActiveMoveType(), MOVE_DASH);
        if (c.hurt) {
            ASSERT_EQ(victim->GetActiveMoveType(), MOVE_HURT);
            // An 800 ms knock-back away from the dasher, starting at 15 m/s.
            lumo::Vector2 velocity = NextVelocity(victim);
            // The victim at (0.5, 0) is on the dasher's +x side, so it is pushed along +x.
            EXPECT_NEAR(velocity.x, 15.0f, _TOLERANCE);
            EXPECT_NEAR(velocity.y, 0.0f, _TOLERANCE);
            // Together with the step in NextVelocity this makes 101 steps, past the 800 ms hurt
            // move.
            for (int step = 1; step <= 100; ++step) {
                victim->StepPhysicsTime();
            }
            EXPECT_EQ(victim->GetActiveMoveType(), MOVE_WALK);
        } else {
            EXPECT_EQ(victim->GetActiveMoveType(), before);
        }
    }
}

TEST_F(SkirmoCharacterInteractionHandlerTest, OutcomeDoesNotDependOnReportOrder) {
    const struct {
        lumo::Vector2 victimStart;
        lumo::Vector2 push;
    } cases[] = {
        {lumo::Vector2(0.5f, 0.0f), lumo::Vector2(15.0f, 0.0f)},
        {lumo::Vector2(0.0f, -0.5f), lumo::Vector2(0.0f, -15.0f)},
        // On the same point the push goes along +x whichever entity comes first.
        {lumo::Vector2(0.0f, 0.0f), lumo::Vector2(15.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        for (bool dasherFirst : {true, false}) {
            SkirmoCharacter* dasher = AddDasher(lumo::Vector2(0.0f, 0.0f), 300);
            SkirmoCharacter* victim = Add(c.victimStart);
            if (dasherFirst) {
                handler.OnCollide(dasher->GetEntity(), victim->GetEntity());
            } else {
                handler.OnCollide(victim->GetEntity(), dasher->GetEntity());
            }
            SCOPED_TRACE(testing::Message()
                         << "victim at " << c.victimStart << ", dasher first " << dasherFirst);
            EXPECT_EQ(dasher->GetActiveMoveType(), MOVE_DASH);
            ASSERT_EQ(victim->GetActiveMoveType(), MOVE_HURT);
            lumo::Vector2 velocity = NextVelocity(victim);
            EXPECT_NEAR(velocity.x, c.push.x, _TOLERANCE);
            EXPECT_NEAR(velocity.y, c.push.y, _TOLERANCE);
        }
    }
}

TEST_F(SkirmoCharacterInteractionHandlerTest, TwoLethalDashersBothGoOn) {
    SkirmoCharacter* first = AddDasher(lumo::Vector2(0.0f, 0.0f), 300);
    SkirmoCharacter* second = AddDasher(lumo::Vector2(0.5f, 0.0f), 300, TEAM_ATTACKER);
    // A lethal dash only hurts walking characters, so two dashers pass through each other and
    // neither is hurt.
    handler.OnCollide(first->GetEntity(), second->GetEntity());
    EXPECT_EQ(first->GetActiveMoveType(), MOVE_DASH);
    EXPECT_EQ(second->GetActiveMoveType(), MOVE_DASH);
}

TEST_F(SkirmoCharacterInteractionHandlerTest, IgnoresPairsThatAreNotTwoCharacters) {
    SkirmoCharacter* walker = Add(lumo::Vector2(0.0f, 0.0f));
    SkirmoCharacter* dasher = AddDasher(lumo::Vector2(0.5f, 0.0f), 300);
    Entity stranger;
    stranger.AddComponent<PositionComponent>();
    unsigned int firstIndex = 0;
    unsigned int secondIndex = 0;

    // The stranger has a position but was never registered, so the pair is not two characters, and
    // OnCollide with it changes nothing.
    EXPECT_FALSE(
        handler.EntitiesAreCharacters(walker->GetEntity(), &stranger, firstIndex, secondIndex));
    handler.OnCollide(&stranger, walker->GetEntity());
    handler.OnCollide(dasher->GetEntity(), &stranger);
    EXPECT_EQ(walker->GetActiveMoveType(), MOVE_WALK);

    ASSERT_TRUE(handler.EntitiesAreCharacters(dasher->GetEntity(), walker->GetEntity(), firstIndex,
                                              secondIndex));
    // The indices follow the argument order: the dasher was registered second (index 1) and the
    // walker first (index 0).
    EXPECT_EQ(firstIndex, 1u);
    EXPECT_EQ(secondIndex, 0u);
}
