/*
 * Tests the input layer. KeyInput keeps a watchlist of keycodes, each with a pressed flag;
 * JoyInput records controller buttons and axes and derives dead-zoned stick and trigger vectors;
 * Input takes either source into one button array plus raw, processed and direction vectors for
 * each group. Deferred releases on both recorders take effect only in ApplyDeferredReleases, and a
 * press recorded before then keeps the button held. Input::ImportFrom maps watchlist positions to
 * button numbers and arrow keys to the left stick, CombineWith sums the vectors and merges the
 * buttons of two inputs, and WentDown detects one button's press edge between steps.
 */
#include "lumo/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using lumo::Input;
using lumo::JoyInput;
using lumo::KeyInput;
using lumo::Vector2;

// Loose enough for the expected values, which are given to four places.
const float _TOLERANCE = 1e-4f;

void ExpectVectorNear(const Vector2& expected, const Vector2& actual) {
    EXPECT_NEAR(expected.x, actual.x, _TOLERANCE);
    EXPECT_NEAR(expected.y, actual.y, _TOLERANCE);
}

// SDL_zero clears the struct, so the keycode is its only nonzero field.
SDL_Keysym Key(SDL_Keycode keycode) {
    SDL_Keysym keysym;
    SDL_zero(keysym);
    keysym.sym = keycode;
    return keysym;
}

KeyInput BasicKeys() {
    KeyInput keys;
    keys.AddBasicKeysetToWatchlist();
    return keys;
}

// The basic keyset has 33 entries: seven fixed keycodes, then a … z at 7 … 32, so s, the
// nineteenth letter, sits at 7 + 18 = 25.
TEST(KeyInput, BasicKeysetFixesTheButtonNumbers) {
    const KeyInput keys = BasicKeys();
    ASSERT_EQ(33u, keys.watchlist.size());
    const int expected[] = {13, 27, 32, 1073741904, 1073741903, 1073741906, 1073741905};
    for (unsigned int i = 0; i < 7; ++i) {
        EXPECT_EQ(expected[i], keys.watchlist[i].first) << i;
    }
    EXPECT_EQ(SDLK_a, keys.watchlist[7].first);
    EXPECT_EQ(SDLK_z, keys.watchlist[32].first);
    unsigned int index = 99;
    EXPECT_TRUE(keys.IsKeycodeInWatchlist(SDLK_s, index));
    EXPECT_EQ(25u, index);
    // A miss returns false and writes 0 into index, replacing the 99 it held.
    EXPECT_FALSE(keys.IsKeycodeInWatchlist(SDLK_F12, index));
    EXPECT_EQ(0u, index);
}

// A key-down for a keycode not in the watchlist is dropped, IsPressed looks keys up by keycode,
// and Reset clears every flag.
TEST(KeyInput, RecordsOnlyWatchedKeysByKeycode) {
    KeyInput keys = BasicKeys();
    keys.RecordSDLKeyDown(Key(SDLK_s));
    keys.RecordSDLKeyDown(Key(SDLK_F12));
    EXPECT_TRUE(keys.IsPressed(SDLK_s));
    EXPECT_FALSE(keys.IsPressed(SDLK_F12));  // held, but not watched
    keys.RecordSDLKeyUp(Key(SDLK_s));
    EXPECT_FALSE(keys.IsPressed(SDLK_s));
    keys.RecordSDLKeyDown(Key(SDLK_RETURN));
    keys.Reset();
    EXPECT_FALSE(keys.IsPressed(SDLK_RETURN));
}

// A deferred release leaves the key held until ApplyDeferredReleases, a new press in between
// cancels it, and Reset also drops a pending one.
TEST(KeyInput, DeferredReleaseWaitsForApplyAndANewPressCancelsIt) {
    KeyInput keys = BasicKeys();
    keys.RecordSDLKeyDown(Key(SDLK_ESCAPE));
    keys.DeferSDLKeyUp(Key(SDLK_ESCAPE));
    EXPECT_TRUE(keys.IsPressed(SDLK_ESCAPE));
    keys.ApplyDeferredReleases();
    EXPECT_FALSE(keys.IsPressed(SDLK_ESCAPE));

    keys.RecordSDLKeyDown(Key(SDLK_s));
    keys.DeferSDLKeyUp(Key(SDLK_s));
    keys.RecordSDLKeyDown(Key(SDLK_s));  // pressed again before the step: held now
    keys.ApplyDeferredReleases();
    EXPECT_TRUE(keys.IsPressed(SDLK_s));

    keys.DeferSDLKeyUp(Key(SDLK_s));
    keys.Reset();
    keys.RecordSDLKeyDown(Key(SDLK_s));
    keys.ApplyDeferredReleases();  // Reset dropped the deferred release
    EXPECT_TRUE(keys.IsPressed(SDLK_s));
}

// Both buttons get deferred releases, but B is pressed again before the apply, so only A goes up.
TEST(JoyInput, DeferredButtonReleaseWaitsForApplyAndANewPressCancelsIt) {
    JoyInput joy;
    joy.RecordJoyControllerButtonEvent(SDL_CONTROLLER_BUTTON_A, true);
    joy.DeferButtonRelease(SDL_CONTROLLER_BUTTON_A);
    joy.RecordJoyControllerButtonEvent(SDL_CONTROLLER_BUTTON_B, true);
    joy.DeferButtonRelease(SDL_CONTROLLER_BUTTON_B);
    joy.RecordJoyControllerButtonEvent(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(joy.buttons[SDL_CONTROLLER_BUTTON_A]);
    joy.ApplyDeferredReleases();
    EXPECT_FALSE(joy.buttons[SDL_CONTROLLER_BUTTON_A]);
    EXPECT_TRUE(joy.buttons[SDL_CONTROLLER_BUTTON_B]);
}

// With a keycode listed twice, a key event sets only the first entry's flag.
TEST(KeyInput, DuplicateEntriesFollowTheFirst) {
    KeyInput keys;
    keys.AddKeycodeToWatchlist(SDLK_x);
    keys.AddKeycodeToWatchlist(SDLK_x);
    keys.RecordSDLKeyDown(Key(SDLK_x));
    EXPECT_TRUE(keys.watchlist[0].second);
    EXPECT_FALSE(keys.watchlist[1].second);
}

// One stick or the triggers: the two axes and the three vectors they feed.
struct AxisGroup {
    SDL_GameControllerAxis xAxis;
    SDL_GameControllerAxis yAxis;
    Vector2 JoyInput::*raw;
    Vector2 JoyInput::*processed;
    Vector2 JoyInput::*direction;
};

const AxisGroup _LEFT_STICK = {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY,
                               &JoyInput::leftStickRaw, &JoyInput::leftStick,
                               &JoyInput::leftStickDirection};
const AxisGroup _RIGHT_STICK = {SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY,
                                &JoyInput::rightStickRaw, &JoyInput::rightStick,
                                &JoyInput::rightStickDirection};
const AxisGroup _TRIGGERS = {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                             &JoyInput::triggersRaw, &JoyInput::triggers,
                             &JoyInput::triggersDirection};

TEST(JoyInput, SticksAndTriggersGoThroughDeadZones) {
    struct Case {
        AxisGroup group;
        Vector2 raw;
        Vector2 processed;
        Vector2 direction;
    };
    // The raw vector is stored unchanged. The left stick's rows fit a ramp from 0.5 to 0.9: (0.6 -
    // 0.5) / 0.4 = 0.25 and (0.8 - 0.5) / 0.4 = 0.75, capped at 1. A diagonal comes back at unit
    // length, 0.7071 per axis, while its direction keeps 1 on both axes; a direction axis is 1 at
    // 0.75 but 0 at 0.25 and at the triggers' 0.5.
    const Case cases[] = {
        {_LEFT_STICK, {0.3f, 0.3f}, {0, 0}, {0, 0}},
        {_LEFT_STICK, {0.6f, 0}, {0.25f, 0}, {0, 0}},
        {_LEFT_STICK, {0.8f, 0}, {0.75f, 0}, {1, 0}},
        {_LEFT_STICK, {0, -0.95f}, {0, -1}, {0, -1}},
        {_RIGHT_STICK, {1, 1}, {0.7071f, 0.7071f}, {1, 1}},
        {_TRIGGERS, {0.5f, 0}, {0.5f, 0}, {0, 0}},  // the direction test is strict
        {_TRIGGERS, {0.05f, 0.05f}, {0, 0}, {0, 0}},
        {_TRIGGERS, {0.9f, 0.9f}, {0.7071f, 0.7071f}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.group.xAxis << ", raw " << c.raw);
        JoyInput joy;
        joy.RecordJoyControllerAxisEvent(c.group.xAxis, c.raw.x);
        joy.RecordJoyControllerAxisEvent(c.group.yAxis, c.raw.y);
        ExpectVectorNear(c.raw, joy.*c.group.raw);
        ExpectVectorNear(c.processed, joy.*c.group.processed);
        ExpectVectorNear(c.direction, joy.*c.group.direction);
    }
}

// Any axis event, even one for another group or an invalid axis, recomputes every processed vector
// from the stored raw ones; the invalid axis leaves rightStickRaw as it was.
TEST(JoyInput, EveryAxisEventRecomputesAllGroups) {
    JoyInput joy;
    joy.leftStickRaw = Vector2(0.8f, 0.0f);  // stored, but not yet processed
    joy.RecordJoyControllerAxisEvent(SDL_CONTROLLER_AXIS_RIGHTX, 0.2f);
    ExpectVectorNear(Vector2(0.75f, 0.0f), joy.leftStick);
    joy.RecordJoyControllerAxisEvent(SDL_CONTROLLER_AXIS_INVALID, 1.0f);
    ExpectVectorNear(Vector2(0.2f, 0.0f), joy.rightStickRaw);
}

// The axis minimum -32768 divided by 32767 lies just below -1; the raw value keeps it and the
// processed one is capped at -1.
TEST(JoyInput, AxisMinimumReachesJustBelowMinusOne) {
    JoyInput joy;
    joy.RecordJoyControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, -32768 / 32767.0f);
    EXPECT_LT(joy.leftStickRaw.x, -1.0f);
    ExpectVectorNear(Vector2(-1.0f, 0.0f), joy.leftStick);
}

// Reset clears the buttons and the stick's raw and direction vectors.
TEST(JoyInput, ButtonsAndReset) {
    JoyInput joy;
    joy.RecordJoyControllerButtonEvent(SDL_CONTROLLER_BUTTON_A, true);
    joy.RecordJoyControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    EXPECT_TRUE(joy.buttons[0]);
    joy.Reset();
    EXPECT_FALSE(joy.buttons[0]);
    EXPECT_EQ(Vector2(0.0f, 0.0f), joy.leftStickRaw);
    EXPECT_EQ(Vector2(0.0f, 0.0f), joy.leftStickDirection);
}

TEST(JoyInputDeathTest, ButtonAboveTheCapturedOnesIsAProgrammingError) {
    JoyInput joy;
    // Button 16 is past the captured range and trips the assertion, whose text the pattern
    // matches.
    EXPECT_DEATH(joy.RecordJoyControllerButtonEvent(16, true),
                 "buttonID < _CAPTURED_SDL_JOYBUTTONS_AMOUNT");
}

TEST(Input, DefaultsConfirmWithZeroAndCancelWithOne) {
    const Input input;
    EXPECT_EQ(0u, input.confirmButton);
    EXPECT_EQ(1u, input.cancelButton);
    EXPECT_TRUE(input.isKeyInput);
    for (bool pressed : input.buttons) {
        EXPECT_FALSE(pressed);
    }
}

// Opposite arrows cancel and two perpendicular ones give a unit diagonal; y grows downward, so up
// gives -0.7071. For arrow keys the raw, processed and direction vectors all agree, and the right
// stick and triggers stay zero.
TEST(Input, ArrowKeysBecomeTheLeftStick) {
    struct Case {
        std::vector<SDL_Keycode> held;
        Vector2 expected;
    };
    const Case cases[] = {
        {{}, {0, 0}},
        {{SDLK_RIGHT}, {1, 0}},
        {{SDLK_LEFT, SDLK_RIGHT}, {0, 0}},
        {{SDLK_UP, SDLK_RIGHT}, {0.7071f, -0.7071f}},
        {{SDLK_DOWN, SDLK_LEFT}, {-0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        KeyInput keys = BasicKeys();
        for (SDL_Keycode keycode : c.held) {
            keys.RecordSDLKeyDown(Key(keycode));
        }
        Input input;
        input.ImportFrom(keys);
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        ExpectVectorNear(c.expected, input.leftStickRaw);
        ExpectVectorNear(c.expected, input.leftStick);
        ExpectVectorNear(c.expected, input.leftStickDirection);
        EXPECT_EQ(Vector2(0, 0), input.rightStick);
        EXPECT_EQ(Vector2(0, 0), input.triggers);
    }
}

TEST(Input, KeyboardButtonsAreWatchlistPositions) {
    KeyInput keys = BasicKeys();
    keys.RecordSDLKeyDown(Key(SDLK_s));
    Input input;
    input.ImportFrom(keys);
    // Keyboard button numbers are watchlist positions: s is 25, and the basic keyset keeps confirm
    // on 0 and cancel on 1.
    EXPECT_TRUE(input.buttons[25]);
    EXPECT_FALSE(input.buttons[0]);
    EXPECT_EQ(0u, input.confirmButton);
    EXPECT_EQ(1u, input.cancelButton);
    EXPECT_TRUE(input.isKeyInput);

    // Confirm and cancel follow Return and Escape wherever they stand; a later duplicate wins.
    KeyInput reordered;
    reordered.AddKeycodeToWatchlist(SDLK_ESCAPE);
    reordered.AddKeycodeToWatchlist(SDLK_RETURN);
    reordered.AddKeycodeToWatchlist(SDLK_ESCAPE);
    input.ImportFrom(reordered);
    // Return stands at 1; Escape stands at 0 and 2, and the later 2 wins.
    EXPECT_EQ(1u, input.confirmButton);
    EXPECT_EQ(2u, input.cancelButton);
}

TEST(Input, ControllerRecordCopiesVectorsAndButtons) {
    JoyInput joy;
    joy.RecordJoyControllerAxisEvent(SDL_CONTROLLER_AXIS_RIGHTY, 0.8f);
    joy.RecordJoyControllerButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Input input;
    // ImportFrom rewrites every button, so a flag set beforehand and not pressed on the controller
    // ends up false.
    input.buttons[200] = true;
    input.ImportFrom(joy);
    // The right stick follows the same ramp as the left: 0.8 raw becomes 0.75, direction 1; the
    // D-pad button lands at its SDL button number.
    ExpectVectorNear(Vector2(0.0f, 0.75f), input.rightStick);
    ExpectVectorNear(Vector2(0.0f, 1.0f), input.rightStickDirection);
    EXPECT_TRUE(input.buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT]);
    EXPECT_FALSE(input.buttons[200]);
    EXPECT_EQ(0u, input.confirmButton);
    EXPECT_EQ(1u, input.cancelButton);
    EXPECT_FALSE(input.isKeyInput);
}

TEST(Input, CombiningSumsDirectionsAndMergesButtons) {
    KeyInput keys = BasicKeys();
    keys.RecordSDLKeyDown(Key(SDLK_RIGHT));
    keys.RecordSDLKeyDown(Key(SDLK_RETURN));
    Input keyboard;
    keyboard.ImportFrom(keys);

    JoyInput joy;
    joy.RecordJoyControllerAxisEvent(SDL_CONTROLLER_AXIS_LEFTY, 1.0f);
    joy.RecordJoyControllerButtonEvent(SDL_CONTROLLER_BUTTON_B, true);
    Input controller;
    controller.ImportFrom(joy);

    // The keyboard's right (1, 0) and the controller's down (0, 1) sum to (1, 1), which comes back
    // at unit length; the receiver keeps isKeyInput false.
    controller.CombineWith(keyboard);
    ExpectVectorNear(Vector2(0.7071f, 0.7071f), controller.leftStick);
    EXPECT_TRUE(controller.buttons[0]);  // Return on the keyboard, A on the controller
    EXPECT_TRUE(controller.buttons[1]);
    EXPECT_TRUE(controller.buttons[4]);  // the keyboard's right arrow
    EXPECT_FALSE(controller.isKeyInput);

    KeyInput left = BasicKeys();
    left.RecordSDLKeyDown(Key(SDLK_LEFT));
    Input leftInput;
    leftInput.ImportFrom(left);
    leftInput.confirmButton = 7;
    // Left and right cancel to zero, and the receiver keeps its own confirmButton 7.
    leftInput.CombineWith(keyboard);
    ExpectVectorNear(Vector2(0.0f, 0.0f), leftInput.leftStick);
    EXPECT_EQ(7u, leftInput.confirmButton);
}

// WentDown is true only for released before and pressed now; a button number equal to the array
// size always gives false.
TEST(Input, WentDownOnlyOnTheStepThatPressesTheButton) {
    const struct {
        bool before, now;
        unsigned int button;
        bool wentDown;
    } cases[] = {
        {false, true, 3, true},
        {true, true, 3, false},
        {true, false, 3, false},
        {false, false, 3, false},
        {false, true, lumo::_INPUT_BUTTONS_AMOUNT, false},
    };
    for (const auto& c : cases) {
        lumo::Input previous;
        lumo::Input current;
        // The clamp stores the out-of-range case in the last real slot, so the array is never
        // written past its end.
        const unsigned int stored = std::min(c.button, lumo::_INPUT_BUTTONS_AMOUNT - 1);
        previous.buttons[stored] = c.before;
        current.buttons[stored] = c.now;
        EXPECT_EQ(c.wentDown, current.WentDown(previous, c.button))
            << c.before << " " << c.now << " " << c.button;
    }
}

TEST(Input, PropertyStringNamesPlayerControllerFunctionAndAlternate) {
    // The four numbers appear in the order player, controller, function, alternate, each without
    // padding.
    EXPECT_EQ("input_player0_controller1_function2_alternate0_buttonmapping",
              lumo::GenerateInputPropertyString(0, 1, 2, 0));
    EXPECT_EQ("input_player12_controller0_function105_alternate3_buttonmapping",
              lumo::GenerateInputPropertyString(12, 0, 105, 3));
}

}  // namespace
