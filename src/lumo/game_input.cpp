/*
 * Keeps the controllers in slots and feeds SDL controller and key input into each slot's JoyInput
 * and the keyboard's KeyInput, then reads it back per player and per bound action. SDL reports
 * controller events by instance id, and FindJoyControllerSlot maps that id to a slot; a slot
 * closed on unplug is reused by the next controller opened. Player 0 reads the keyboard, and
 * player n reads slot n − 1. TakeInput, TakePointerInput and TakeActionPress compare the live
 * state with what the previous take saw, then store it, so each press is reported once. A button
 * claimed by TakeActionPress stays hidden from TakeInput until it is released.
 */
#include <cassert>
#include <utility>

#include "lumo/game.h"

namespace lumo {

// Opens each joystick that SDL can map as a game controller; one that fails to open is skipped, so
// there can be fewer slots than devices.
void Game::OpenJoyControllers() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            OpenJoyController(i);
        }
    }
}

// A controller that was unplugged before takes the first free slot again; otherwise it gets a
// new one.
void Game::OpenJoyController(int deviceIndex) {
    // The controller is opened before a slot is chosen, so a failed open takes no slot and leaves
    // the list unchanged.
    JoyControllerSlot opened;
    if (!opened.Open(deviceIndex)) {
        return;
    }
    for (JoyControllerSlot& slot : joyControllers) {
        if (!slot.IsOpen()) {
            slot = std::move(opened);
            return;
        }
    }
    // Slots are appended and never removed, so each slot keeps its index and player n stays on
    // slot n − 1 while other controllers come and go.
    joyControllers.push_back(std::move(opened));
}

// Linear search over the slots; a closed slot holds no id, so events from an unplugged controller
// find nothing.
int Game::FindJoyControllerSlot(SDL_JoystickID instanceId) const {
    for (size_t slot = 0; slot < joyControllers.size(); ++slot) {
        if (joyControllers[slot].Holds(instanceId)) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}

// SDL also announces the controllers present at start, which are open already.
void Game::HandleJoyControllerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The added event carries a device index while the other events carry an instance id,
            // hence the conversion before the lookup; a controller already in a slot is not opened
            // twice.
            if (FindJoyControllerSlot(SDL_JoystickGetDeviceInstanceID(event.cdevice.which)) < 0) {
                OpenJoyController(event.cdevice.which);
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const int slot = FindJoyControllerSlot(event.cdevice.which);
            if (slot >= 0) {
                // The slot stays in the list, closed, so later slots keep their indices and the
                // next controller added can fill it.
                joyControllers[slot].Close();
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = FindJoyControllerSlot(event.caxis.which);
            if (slot >= 0) {
                const auto index = static_cast<unsigned int>(slot);
                // SDL axis values run from −32768 to 32767, so full deflection maps to about ±1;
                // −32768 gives slightly below −1.
                ProcessJoyControllerAxisEvent(index,
                                              static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                              event.caxis.value / 32767.0f);
                // A stick at rest or inside its dead zone is no sign of a player.
                if (GetJoyInput(index).leftStickDirection.GetLength() > 0.0f) {
                    // Only the left stick counts here; the right stick and the triggers never mark
                    // the controller as used.
                    NoteJoyControllerUsed(index);
                }
            }
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleJoyControllerButtonEvent(event.cbutton);
            return;
        default:
            return;
    }
}

void Game::HandleJoyControllerButtonEvent(const SDL_ControllerButtonEvent& event) {
    const int found = FindJoyControllerSlot(event.which);
    // Events from controllers in no slot, and button ids beyond the captured range, are dropped
    // before anything is recorded, including by a capture.
    if (found < 0 || event.button >= _CAPTURED_SDL_JOYBUTTONS_AMOUNT) {
        return;
    }
    const auto slot = static_cast<unsigned int>(found);
    const std::pair<unsigned int, unsigned int> button(slot, event.button);
    if (event.state == SDL_PRESSED) {
        // Every press, even one that a capture takes, marks the controller as last used.
        NoteJoyControllerUsed(slot);
        if (bindings.IsCapturing()) {
            // The press belongs to the capture, not to the menus or the game.
            bindings.CaptureButton(event.button);
            return;
        }
        ProcessJoyControllerButtonEvent(slot, event.button, true);
        // Remembered so that a release in the same poll is deferred and does not erase a press the
        // physics step never saw.
        joyButtonsPressedThisPoll.insert(button);
    } else if (joyButtonsPressedThisPoll.count(button) != 0) {
        // Pressed and released within one poll: the button stays down until PostStepPhysicsTime
        // lets it go after the next physics step.
        joyControllers[slot].GetInput().DeferButtonRelease(event.button);
    } else {
        ProcessJoyControllerButtonEvent(slot, event.button, false);
    }
}

unsigned int Game::GetNumJoyControllers() const {
    return static_cast<unsigned int>(joyControllers.size());
}

void Game::JoyRumble(int joyControllerID, float strength, unsigned int duration_ms) const {
    assert(joyControllerID >= 0 && (signed int)joyControllers.size() > joyControllerID);
    joyControllers[joyControllerID].Rumble(strength, duration_ms);
}

const KeyInput& Game::GetKeyInput() const {
    return keyInput;
}

KeyInput& Game::GetKeyInput_nonconst() {
    return keyInput;
}

void Game::ResetKeyInput() {
    keyInput.Reset();
}

// A controller number from the program must name a slot. The assertion keeps the words it has
// always been reported with, from when the inputs had a list of their own.
JoyInput& Game::JoyInputOfSlot(unsigned int joyControllerIndex) const {
    assert(joyControllerIndex < joyControllers.size() && "joyControllerIndex < joyInputs.size()");
    return joyControllers[joyControllerIndex].GetInput();
}

const JoyInput& Game::GetJoyInput(unsigned int joyControllerIndex) const {
    return JoyInputOfSlot(joyControllerIndex);
}

void Game::ResetJoyInput(unsigned int joyControllerIndex) {
    JoyInputOfSlot(joyControllerIndex).Reset();
}

Input Game::GetInput(unsigned int player) const {
    Input input;
    if (player == 0) {
        input.ImportFrom(keyInput);
    } else {
        // Player 0 never touches the slots; for any other player, a player number with no slot
        // fails JoyInputOfSlot's assertion.
        input.ImportFrom(GetJoyInput(player - 1));
    }
    return input;
}

void Game::ProcessKeyDownEvent(SDL_Keysym keysym) {
    keyInput.RecordSDLKeyDown(keysym);
}

void Game::ProcessKeyUpEvent(SDL_Keysym keysym) {
    keyInput.RecordSDLKeyUp(keysym);
}

void Game::ProcessJoyControllerAxisEvent(unsigned int joyControllerIndex,
                                         SDL_GameControllerAxis axis, float value) {
    JoyInputOfSlot(joyControllerIndex).RecordJoyControllerAxisEvent(axis, value);
}

void Game::ProcessJoyControllerButtonEvent(unsigned int joyControllerIndex, unsigned int buttonID,
                                           bool pressed) {
    JoyInput& joyInput = JoyInputOfSlot(joyControllerIndex);
    // The slot index is checked first, through JoyInputOfSlot, even for a button id that is then
    // ignored.
    if (buttonID >= _CAPTURED_SDL_JOYBUTTONS_AMOUNT) {
        return;
    }
    joyInput.RecordJoyControllerButtonEvent(buttonID, pressed);
}

void Game::NoteJoyControllerUsed(unsigned int slot) {
    lastUsedDevice = INPUT_DEVICE_CONTROLLER;
    lastUsedJoyController = static_cast<int>(slot);
}

e_InputDevice Game::GetLastUsedDevice() const {
    return lastUsedDevice;
}

int Game::GetLastUsedJoyController() const {
    return lastUsedJoyController;
}

Game::TakenInput& Game::TakenInputOf(unsigned int player) {
    // Grows the list on a player's first take, so any player number is accepted; TakeInput(3) on
    // an empty list makes four entries.
    if (takenInputs.size() <= player) {
        takenInputs.resize(player + 1);
    }
    return takenInputs[player];
}

InputChange Game::TakeInput(unsigned int player) {
    TakenInput& taken = TakenInputOf(player);
    InputChange change{GetInput(player), taken.input};
    // Stored before the masking below, so a claimed button that is still held reads as held next
    // time and cannot show up as a new press.
    taken.input = change.current;
    for (unsigned int button = 0; button < _INPUT_BUTTONS_AMOUNT; ++button) {
        if (taken.claimed[button]) {
            // A key that paused the game must not go on to click what the pause opened.
            taken.claimed[button] = change.current.buttons[button];
            change.current.buttons[button] = false;
            change.previous.buttons[button] = false;
        }
    }
    return change;
}

PointerChange Game::TakePointerInput() {
    // Each call compares with the pointer state the previous call saw, so a click shows up once.
    PointerChange change{pointerInput, takenPointer};
    takenPointer = pointerInput;
    return change;
}

bool Game::FindActionButton(unsigned int player, unsigned int action,
                            unsigned int& button) const {
    const Binding& binding = bindings.Get(action);
    if (player == 0) {
        // For the keyboard the binding must be a watched key, and button becomes its watchlist
        // index, which must fit the Input's buttons.
        return binding.device == BINDING_KEY &&
               keyInput.IsKeycodeInWatchlist(binding.code, button) && button < _INPUT_BUTTONS_AMOUNT;
    }
    // For a controller the code is the button id itself; a key binding, or an id beyond the
    // captured range, gives false.
    button = static_cast<unsigned int>(binding.code);
    return binding.device == BINDING_BUTTON && button < _CAPTURED_SDL_JOYBUTTONS_AMOUNT;
}

bool Game::TakeActionPress(unsigned int player, unsigned int action) {
    unsigned int button = 0;
    if (!FindActionButton(player, action, button)) {
        return false;
    }
    const Input current = GetInput(player);
    TakenInput& taken = TakenInputOf(player);
    // A press counts only when the button went down since this player's last take and is not
    // already claimed; if it is held across two calls, the second returns false.
    const bool pressed = !taken.claimed[button] && current.WentDown(taken.input, button);
    taken.input.buttons[button] = current.buttons[button];
    // Set by this press and kept while the button is held; it ends on release, so TakeInput does
    // not report the same press as well.
    taken.claimed[button] = current.buttons[button] && (pressed || taken.claimed[button]);
    return pressed;
}

bool Game::IsActionDown(unsigned int player, unsigned int action) const {
    unsigned int button = 0;
    // Reads the live state without taking or claiming, so it stays true on every call while the
    // button is held.
    return FindActionButton(player, action, button) && GetInput(player).buttons[button];
}

Bindings& Game::GetBindings() {
    return bindings;
}

const Bindings& Game::GetBindings() const {
    return bindings;
}

unsigned int Game::DeclareBinding(const std::string& settingKey, e_BindingDevice device,
                                  int defaultCode) {
    const unsigned int action = bindings.Declare(settingKey, device, defaultCode);
    // Refreshed after each declaration so that a new key binding is watched at once.
    WatchBoundKeys();
    return action;
}

// A key bound to an action must be watched for the action to see it.
void Game::WatchBoundKeys() {
    for (unsigned int action = 0; action < bindings.GetCount(); ++action) {
        const Binding& binding = bindings.Get(action);
        unsigned int index = 0;
        if (binding.device == BINDING_KEY && !keyInput.IsKeycodeInWatchlist(binding.code, index)) {
            keyInput.AddKeycodeToWatchlist(binding.code);
        }
    }
}

// F12 keeps quitting while a binding waits for its key.
bool Game::CaptureKeyPress(const SDL_Keysym& keysym) {
    if (!bindings.IsCapturing() || keysym.sym == SDLK_F12) {
        return false;
    }
    // The captured key is not passed on as input; it is added to the watchlist right away so that
    // its action can see it.
    bindings.CaptureKey(keysym.sym);
    WatchBoundKeys();
    return true;
}

}  // namespace lumo
