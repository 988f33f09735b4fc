/*
 * Drives lumo::Game's input handling through TestGame, using SDL virtual joysticks as controllers
 * and pushed SDL events for keys. Nothing reaches the game until PollEvents drains the queue, so
 * each test changes device state or pushes events and then polls. Player 0 is the keyboard and
 * player n is controller slot n − 1. A removed controller keeps its slot, released, and the next
 * one plugged in takes it. Bindings declared by name are read per player, a press can be taken
 * once, and a capture turns the next key or button into a binding.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/testgame.h"
#include "common/virtualcontroller.h"
#include "lumo/game.h"

namespace {

using lumo::Vector2;

// Controller tests run with background joystick events: the dummy window never has focus.
class GameInput : public testing::Test {
protected:
    // Runs before the test body builds any TestGame, so the hint is already set when the joystick
    // subsystem starts.
    GameInput() { setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); }
};

TEST_F(GameInput, ControllerPresentAtStartIsOpenedOnce) {
    // Starting the subsystem here lets the virtual controller be attached before the game exists,
    // so it is present at the game's start rather than arriving later.
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_JOYSTICK));
    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    TestGame game;
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);  // the game holds its own reference
    EXPECT_EQ(1u, game.GetNumJoyControllers());
    game.PollEvents();  // SDL announces the controller again; it is open already
    EXPECT_EQ(1u, game.GetNumJoyControllers());
}

TEST_F(GameInput, ControllerPluggedInLaterBecomesUsable) {
    TestGame game;
    game.PollEvents();
    ASSERT_EQ(0u, game.GetNumJoyControllers());
    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    game.PollEvents();
    ASSERT_EQ(1u, game.GetNumJoyControllers());

    SDL_Joystick* joystick = VirtualJoystickAt(deviceIndex);
    ASSERT_NE(nullptr, joystick);
    // 32767, the axis maximum, is expected to read as 1.0 both raw and as a direction. GetInput(1)
    // is the first controller, since player 0 is the keyboard.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    game.PollEvents();
    const lumo::Input input = game.GetInput(1);
    EXPECT_EQ(Vector2(1.0f, 0.0f), input.leftStickRaw);
    EXPECT_EQ(Vector2(1.0f, 0.0f), input.leftStickDirection);
    EXPECT_TRUE(input.buttons[SDL_CONTROLLER_BUTTON_A]);
    EXPECT_FALSE(input.isKeyInput);
    SDL_JoystickDetachVirtual(deviceIndex);
}

TEST_F(GameInput, RemovedControllerIsClosedAndReleasedAndReplugTakesItsSlot) {
    TestGame game;
    game.PollEvents();
    const int first = AttachVirtualController();
    const int second = AttachVirtualController();
    ASSERT_GE(second, 0) << SDL_GetError();
    game.PollEvents();
    ASSERT_EQ(2u, game.GetNumJoyControllers());
    // B held on the first controller and a full-down stick on the second give each slot a state.
    // The removal must clear one and keep the other.
    SDL_JoystickSetVirtualButton(VirtualJoystickAt(first), SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(VirtualJoystickAt(second), SDL_CONTROLLER_AXIS_LEFTY, 32767);
    game.PollEvents();
    ASSERT_TRUE(game.GetJoyInput(0).buttons[SDL_CONTROLLER_BUTTON_B]);

    SDL_JoystickDetachVirtual(first);
    game.PollEvents();
    // The slot stays, released, so the second controller keeps its number.
    EXPECT_EQ(2u, game.GetNumJoyControllers());
    EXPECT_FALSE(game.GetJoyInput(0).buttons[SDL_CONTROLLER_BUTTON_B]);
    EXPECT_EQ(Vector2(0.0f, 1.0f), game.GetJoyInput(1).leftStickDirection);
    game.JoyRumble(0, 1.0f, 100);  // nothing to rumble any more

    const int replugged = AttachVirtualController();
    ASSERT_GE(replugged, 0) << SDL_GetError();
    game.PollEvents();
    EXPECT_EQ(2u, game.GetNumJoyControllers());
    SDL_JoystickSetVirtualButton(VirtualJoystickAt(replugged), SDL_CONTROLLER_BUTTON_X,
                                 SDL_PRESSED);
    game.PollEvents();
    // The replugged controller lands in slot 0, the released one, while slot 1 still reports the
    // second controller's stick.
    EXPECT_TRUE(game.GetJoyInput(0).buttons[SDL_CONTROLLER_BUTTON_X]);
    EXPECT_EQ(Vector2(0.0f, 1.0f), game.GetJoyInput(1).leftStickDirection);
}

// No controller is attached here, so 4711 matches no open one. Axis, button and removal events for
// it must neither touch a slot nor count as a quit, which PollEvents would report with true.
TEST_F(GameInput, EventsOfUnknownControllersAreIgnored) {
    TestGame game;
    game.PollEvents();
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = 4711;
    event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    event.caxis.value = 32767;
    PushSDLEvent(event);
    SDL_zero(event);
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.which = 4711;
    event.cbutton.state = SDL_PRESSED;
    PushSDLEvent(event);
    SDL_zero(event);
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = 4711;
    PushSDLEvent(event);
    EXPECT_FALSE(game.PollEvents());
    EXPECT_EQ(0u, game.GetNumJoyControllers());
}

TEST_F(GameInput, ButtonIdsAbove15AreDropped) {
    TestGame game;
    game.PollEvents();
    AttachVirtualController();
    game.PollEvents();
    ASSERT_EQ(1u, game.GetNumJoyControllers());
    // Id 16 is dropped while 15, the highest kept, is stored; ResetJoyInput then clears the slot's
    // buttons.
    game.ProcessJoyControllerButtonEvent(0, 16, true);
    game.ProcessJoyControllerButtonEvent(0, 15, true);
    EXPECT_TRUE(game.GetJoyInput(0).buttons[15]);
    game.ResetJoyInput(0);
    EXPECT_FALSE(game.GetJoyInput(0).buttons[15]);
}

TEST_F(GameInput, PlayerZeroIsTheKeyboard) {
    TestGame game;
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    game.PollEvents();
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    game.PollEvents();
    const lumo::Input input = game.GetInput(0);
    EXPECT_TRUE(input.isKeyInput);
    EXPECT_EQ(Vector2(-1.0f, 0.0f), input.leftStick);
    game.ResetKeyInput();
    EXPECT_FALSE(game.GetKeyInput().IsPressed(SDLK_LEFT));
}

// A press is an edge until one reader takes it; the next reader, and the same one in the next
// step, see no press. A press taken as an action's is the action's until it is let go: the
// input taken whole shows neither its press nor its release.
TEST_F(GameInput, APressIsTakenOnce) {
    TestGame game;
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    // The returned number is the binding's handle for IsActionDown and TakeActionPress. The name
    // is its key in the configuration file, as the capture test shows.
    const unsigned int pause = game.DeclareBinding("input_key_pause", lumo::BINDING_KEY, SDLK_ESCAPE);
    game.PollEvents();
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    game.PollEvents();
    EXPECT_TRUE(game.IsActionDown(0, pause));
    EXPECT_TRUE(game.TakeActionPress(0, pause));
    // The second take finds the press already gone, though the key is still held.
    EXPECT_FALSE(game.TakeActionPress(0, pause));
    const lumo::InputChange taken = game.TakeInput(0);
    // Escape is player 0's cancel button. Its press, already taken by the action, is no edge for
    // TakeInput.
    EXPECT_FALSE(taken.current.WentDown(taken.previous, taken.current.cancelButton));
    EXPECT_TRUE(game.IsActionDown(0, pause));
    PushSDLEvent(MakeKeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    game.PollEvents();
    const lumo::InputChange released = game.TakeInput(0);
    // With previous and current swapped, WentDown asks whether the button went up; the release of
    // the action's press stays hidden too.
    EXPECT_FALSE(released.previous.WentDown(released.current, released.current.cancelButton));

    // Taking the whole input takes the action's press too.
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    game.PollEvents();
    const lumo::InputChange pressed = game.TakeInput(0);
    EXPECT_TRUE(pressed.current.WentDown(pressed.previous, pressed.current.cancelButton));
    // TakeInput took this press, so the action has none left to take.
    EXPECT_FALSE(game.TakeActionPress(0, pause));
    // A key action has no button on a controller.
    EXPECT_FALSE(game.IsActionDown(1, pause));
}

// The next key after StartCapture becomes the binding and is watched from then on; the press is
// the capture's, not input.
TEST_F(GameInput, CapturedKeyIsBoundAndWatched) {
    TestGame game;
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    const unsigned int dash = game.DeclareBinding("input_key_dash", lumo::BINDING_KEY, SDLK_s);
    game.PollEvents();
    game.GetBindings().StartCapture(dash);
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_F5));
    game.PollEvents();
    EXPECT_FALSE(game.GetBindings().IsCapturing());
    EXPECT_EQ(SDLK_F5, game.GetBindings().GetCode(dash));
    EXPECT_FALSE(game.IsActionDown(0, dash));
    // The new binding is written to the configuration file at once, under its declared name with
    // the key's name as value.
    EXPECT_NE(std::string::npos, game.ReadConfigFile().find("\"input_key_dash\" \"F5\"\n"));
    PushSDLEvent(MakeKeyEvent(SDL_KEYUP, SDLK_F5));
    // A release and a fresh press are needed, because only a press after the capture is input. F5
    // now matches dash and is on the watch list.
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_F5));
    game.PollEvents();
    EXPECT_TRUE(game.IsActionDown(0, dash));
    EXPECT_TRUE(game.GetKeyInput().IsPressed(SDLK_F5));

    // F12 still quits while a key is awaited.
    game.GetBindings().StartCapture(dash);
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_F12));
    EXPECT_TRUE(game.PollEvents());
    // The quit key did not end the capture; it still waits for a binding.
    EXPECT_TRUE(game.GetBindings().IsCapturing());
}

TEST_F(GameInput, ControllerButtonIsCapturedAndTheLastUsedDeviceFollows) {
    TestGame game;
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    const unsigned int padDash =
        game.DeclareBinding("input_button_dash", lumo::BINDING_BUTTON, SDL_CONTROLLER_BUTTON_A);
    game.PollEvents();
    // Neither starting up nor plugging in a controller counts as using a device; only input does.
    EXPECT_EQ(lumo::INPUT_DEVICE_NONE, game.GetLastUsedDevice());
    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    game.PollEvents();
    SDL_Joystick* pad = VirtualJoystickAt(deviceIndex);
    EXPECT_EQ(lumo::INPUT_DEVICE_NONE, game.GetLastUsedDevice());

    game.GetBindings().StartCapture(padDash);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    game.PollEvents();
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_Y, game.GetBindings().GetCode(padDash));
    // The capturing press of Y is not input, so player 1's dash is not down though Y is held.
    EXPECT_FALSE(game.IsActionDown(1, padDash));
    EXPECT_EQ(lumo::INPUT_DEVICE_CONTROLLER, game.GetLastUsedDevice());
    EXPECT_EQ(0, game.GetLastUsedJoyController());

    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_LEFT));
    game.PollEvents();
    EXPECT_EQ(lumo::INPUT_DEVICE_KEYBOARD, game.GetLastUsedDevice());
    // A stick inside its dead zone is no use of the controller; pushed over, it is.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 8000);
    game.PollEvents();
    EXPECT_EQ(lumo::INPUT_DEVICE_KEYBOARD, game.GetLastUsedDevice());
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    game.PollEvents();
    EXPECT_EQ(lumo::INPUT_DEVICE_CONTROLLER, game.GetLastUsedDevice());

    // Y is let go and pressed again so that a press made after the capture reaches the binding.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_RELEASED);
    game.PollEvents();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    game.PollEvents();
    EXPECT_TRUE(game.IsActionDown(1, padDash));
    EXPECT_TRUE(game.TakeActionPress(1, padDash));
    EXPECT_FALSE(game.TakeActionPress(1, padDash));
    SDL_JoystickDetachVirtual(deviceIndex);
    game.PollEvents();
}

using GameInputDeathTest = GameInput;

// Player 1 maps to controller slot 0, which a fresh game without controllers lacks. Each call must
// fail its assertion, whose text is matched as a regular expression, hence the escaped brackets.
TEST_F(GameInputDeathTest, ControllerIndicesBeyondTheOpenOnesAreProgrammingErrors) {
    EXPECT_DEATH(TestGame().GetInput(1), "joyControllerIndex < joyInputs.size\\(\\)");
    EXPECT_DEATH(TestGame().ProcessJoyControllerAxisEvent(0, SDL_CONTROLLER_AXIS_LEFTX, 1.0f),
                 "joyControllerIndex < joyInputs.size\\(\\)");
    EXPECT_DEATH(TestGame().JoyRumble(0, 1.0f, 100),
                 "\\(signed int\\)joyControllers.size\\(\\) > joyControllerID");
    EXPECT_DEATH(TestGame().JoyRumble(-1, 1.0f, 100), "joyControllerID >= 0");
}

}  // namespace
