/*
 * Checks how the attacker's controller turns arrow keys, rebound keys and a game controller stick
 * into a walk direction, and the dash key or button A into a dash. The free function is tested
 * alone first: keyboard and stick add up, and the sum is normalised and turned by the camera's
 * rotation, so right becomes (0.707, -0.707). The fixture tests then step the controller on a full
 * minigame and read the direction and active move back from the attacker.
 */
#include "minigame_skirmo/skirmoplayercharactercontroller.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/virtualcontroller.h"
#include "minigame_skirmo/skirmotestgame.h"

namespace {
const float _TOLERANCE = 1e-4f;

void ExpectNear(const lumo::Vector2& actual, const lumo::Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, _TOLERANCE) << actual;
    EXPECT_NEAR(actual.y, expected.y, _TOLERANCE) << actual;
}
}  // namespace

TEST(SkirmoPlayerCharacterController, RightArrowWalksTowardsScreenRight) {
    // Turned by the camera, (1, 0) becomes (cos 45°, -sin 45°).
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(1.0f, 0.0f), false, lumo::Vector2()),
               lumo::Vector2(0.7071068f, -0.7071068f));
}

TEST(SkirmoPlayerCharacterController, NoInputStandsStill) {
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), false, lumo::Vector2()),
               lumo::Vector2(0.0f, 0.0f));
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), true, lumo::Vector2()),
               lumo::Vector2(0.0f, 0.0f));
}

// A 0.05 tilt is scaled up to unit length, so speed does not depend on how far the stick leans.
TEST(SkirmoPlayerCharacterController, SlightStickTiltWalksAtFullSpeed) {
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), true, lumo::Vector2(0.05f, 0.0f)),
               lumo::Vector2(0.7071068f, -0.7071068f));
}

TEST(SkirmoPlayerCharacterController, KeyboardAndStickAddUp) {
    // (1, 0) + (0, 1) = (1, 1), normalised to (0.707, 0.707); turned by -45° it lies on (1, 0).
    ExpectNear(
        CalculatePlayerWalkDirection(lumo::Vector2(1.0f, 0.0f), true, lumo::Vector2(0.0f, 1.0f)),
        lumo::Vector2(1.0f, 0.0f));
}

TEST(SkirmoPlayerCharacterController, StickIsIgnoredWithoutController) {
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), false, lumo::Vector2(1.0f, 0.0f)),
               lumo::Vector2(0.0f, 0.0f));
}

namespace {
// The minigame's attacker steered by a controller of its own; no game controller is plugged in.
class SkirmoPlayerCharacterControllerTest : public ::testing::Test, public SkirmoArena {
protected:
    // Base classes are built before members, so the arena's game and attacker exist when the
    // controller takes them.
    SkirmoPlayerCharacterControllerTest() : controller(&game, attacker) {}

    SkirmoPlayerCharacterController controller;
};
}  // namespace

TEST_F(SkirmoPlayerCharacterControllerTest, ArrowKeysSetTheTurnedInputDirection) {
    // No pad is attached, so only the keyboard feeds the direction.
    ASSERT_EQ(game.GetNumJoyControllers(), 0u);
    controller.StepPhysicsTime();
    ExpectNear(attacker->GetInputDirection(), lumo::Vector2(0.0f, 0.0f));

    PressKey(SDLK_RIGHT);
    controller.StepPhysicsTime();
    ExpectNear(attacker->GetInputDirection(), lumo::Vector2(0.7071068f, -0.7071068f));
    EXPECT_EQ(attacker->GetActiveMoveType(), MOVE_WALK);
}

TEST_F(SkirmoPlayerCharacterControllerTest, HeldDashKeyDashesWhereTheCharacterFaces) {
    // Runs the arena to 1208 ms of physics time before the dash key is used; the rebinding and pad
    // tests wait the same.
    game.RunUntilPhysicsTime(1208);
    Place(attacker, lumo::Vector2(0.0f, 10.0f));
    const float facing = attacker->GetFacingAngle();
    PressKey(SDLK_s);
    controller.StepPhysicsTime();
    ASSERT_EQ(attacker->GetActiveMoveType(), MOVE_DASH);
    // The controller is not stepped here, so the held key is not read again. The 51 attacker steps
    // bring the dash to its 13 m/s peak, turned to where the character faced when it dashed.
    for (int step = 0; step <= 50; ++step) {
        attacker->StepPhysicsTime();
    }
    ExpectNear(attacker->GetCurrentMotionXY(), lumo::Vector2(13.0f, 0.0f).GetRotated(facing));
}

// With dash on d and walking on w a s d, those keys steer; s walks down instead of dashing, and
// the arrows no longer walk.
TEST(SkirmoPlayerCharacterControllerBindings, ReboundKeysSteerAndTheOldOnesDoNot) {
    // Only Right keeps its old key; Up and Left lose theirs, so those arrows give a zero direction
    // while the move stays a walk.
    SkirmoArena arena(1,
                      "\"input_key_dash\" \"D\"\n\"input_key_down\" \"S\"\n"
                      "\"input_key_left\" \"A\"\n\"input_key_right\" \"Right\"\n"
                      "\"input_key_up\" \"W\"\n");
    SkirmoPlayerCharacterController controller(&arena.game, arena.attacker);
    arena.game.RunUntilPhysicsTime(1208);
    SkirmoArena::Place(arena.attacker, lumo::Vector2(0.0f, 10.0f));
    const struct {
        SDL_Keycode key;
        lumo::Vector2 keyboardDirection;  // before the camera's turn
        e_SkirmoMoveType move;
    } cases[] = {
        {SDLK_UP, lumo::Vector2(0.0f, 0.0f), MOVE_WALK},
        {SDLK_LEFT, lumo::Vector2(0.0f, 0.0f), MOVE_WALK},
        {SDLK_w, lumo::Vector2(0.0f, -1.0f), MOVE_WALK},
        {SDLK_a, lumo::Vector2(-1.0f, 0.0f), MOVE_WALK},
        {SDLK_s, lumo::Vector2(0.0f, 1.0f), MOVE_WALK},
        {SDLK_RIGHT, lumo::Vector2(1.0f, 0.0f), MOVE_WALK},
        {SDLK_d, lumo::Vector2(0.0f, 0.0f), MOVE_DASH},
    };
    // Each key is pressed for one controller step and released before the next, so the cases do
    // not add up.
    for (const auto& c : cases) {
        arena.PressKey(c.key);
        controller.StepPhysicsTime();
        arena.ReleaseKey(c.key);
        ExpectNear(arena.attacker->GetInputDirection(),
                   c.keyboardDirection.GetRotated(_SKIRMO_CAMERA_ROTATION));
        EXPECT_EQ(c.move, arena.attacker->GetActiveMoveType()) << SDL_GetKeyName(c.key);
    }
}

namespace {
// The dummy window never has the focus; controller events must reach the game all the same.
struct BackgroundControllerEvents {
    // This base is listed before SkirmoArena, so the variable is set before the arena's game is
    // constructed.
    BackgroundControllerEvents() { setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); }
};

// The attacker's controller with one game controller plugged in.
class SkirmoPlayerCharacterControllerPadTest : public ::testing::Test,
                                               public BackgroundControllerEvents,
                                               public SkirmoArena {
protected:
    SkirmoPlayerCharacterControllerPadTest() : controller(&game, attacker) {}
    ~SkirmoPlayerCharacterControllerPadTest() override {
        // -1 means nothing was attached. After detaching, polling lets the game see the removal
        // before it is destroyed.
        if (deviceIndex >= 0) {
            SDL_JoystickDetachVirtual(deviceIndex);
            game.PollEvents();
        }
    }

    SkirmoPlayerCharacterController controller;
    int deviceIndex = -1;
};
}  // namespace

TEST_F(SkirmoPlayerCharacterControllerPadTest, StickSteersAndButtonADashes) {
    game.RunUntilPhysicsTime(1208);
    deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    game.PollEvents();
    ASSERT_EQ(game.GetNumJoyControllers(), 1u);
    SDL_Joystick* pad = VirtualJoystickAt(deviceIndex);
    ASSERT_NE(pad, nullptr);

    // Pushed right: the turned direction.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // Polling hands the new axis value to the game before the controller reads it.
    game.PollEvents();
    controller.StepPhysicsTime();
    // Full right on the stick gives the same turned direction as the right arrow.
    ExpectNear(attacker->GetInputDirection(), lumo::Vector2(0.7071068f, -0.7071068f));
    EXPECT_EQ(attacker->GetActiveMoveType(), MOVE_WALK);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    game.PollEvents();
    controller.StepPhysicsTime();
    // Button A starts a dash while the stick is still held.
    EXPECT_EQ(attacker->GetActiveMoveType(), MOVE_DASH);
}
