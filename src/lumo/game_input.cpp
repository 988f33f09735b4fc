#include <cassert>
#include <cstdio>

#include "lumo/game.h"
#include "lumo/utils.h"

namespace lumo {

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
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        printf("could not open joycontroller %i: %s\n", deviceIndex, SDL_GetError());
        return;
    }
    JoyController opened;
    opened.controller = controller;
    opened.joystick = SDL_GameControllerGetJoystick(controller);
    // Haptic device indices do not follow joystick device indices, so open it from the joystick.
    opened.haptic = SDL_HapticOpenFromJoystick(opened.joystick);
    opened.hasHaptic = opened.haptic != nullptr;

    unsigned int slot = 0;
    while (slot < joyControllers.size() && joyControllers[slot].controller != nullptr) {
        ++slot;
    }
    if (slot == joyControllers.size()) {
        joyControllers.push_back(opened);
        joyInputs.emplace_back();
    } else {
        joyControllers[slot] = opened;
        joyInputs[slot].Reset();
    }
    joyControllerSlots[SDL_JoystickInstanceID(opened.joystick)] = slot;
}

void Game::CloseJoyController(JoyController& joyController) {
    if (joyController.haptic != nullptr) {
        SDL_HapticClose(joyController.haptic);
    }
    SDL_GameControllerClose(joyController.controller);
    joyController = JoyController();
}

void Game::CloseJoyControllers() {
    for (JoyController& joyController : joyControllers) {
        if (joyController.controller != nullptr) {
            CloseJoyController(joyController);
        }
    }
    joyControllers.clear();
    joyInputs.clear();
    joyControllerSlots.clear();
}

int Game::FindJoyControllerSlot(SDL_JoystickID instanceId) const {
    const auto entry = joyControllerSlots.find(instanceId);
    return entry == joyControllerSlots.end() ? -1 : static_cast<int>(entry->second);
}

// SDL also announces the controllers present at start, which are open already.
void Game::HandleJoyControllerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (FindJoyControllerSlot(SDL_JoystickGetDeviceInstanceID(event.cdevice.which)) < 0) {
                OpenJoyController(event.cdevice.which);
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const int slot = FindJoyControllerSlot(event.cdevice.which);
            if (slot >= 0) {
                CloseJoyController(joyControllers[slot]);
                joyInputs[slot].Reset();
                joyControllerSlots.erase(event.cdevice.which);
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = FindJoyControllerSlot(event.caxis.which);
            if (slot >= 0) {
                ProcessJoyControllerAxisEvent(static_cast<unsigned int>(slot),
                                              static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                              event.caxis.value / 32767.0f);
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
    if (found < 0 || event.button >= _CAPTURED_SDL_JOYBUTTONS_AMOUNT) {
        return;
    }
    const auto slot = static_cast<unsigned int>(found);
    const std::pair<unsigned int, unsigned int> button(slot, event.button);
    if (event.state == SDL_PRESSED) {
        ProcessJoyControllerButtonEvent(slot, event.button, true);
        joyButtonsPressedThisPoll.insert(button);
    } else if (joyButtonsPressedThisPoll.count(button) != 0) {
        joyInputs[slot].DeferButtonRelease(event.button);
    } else {
        ProcessJoyControllerButtonEvent(slot, event.button, false);
    }
}

unsigned int Game::GetNumJoyControllers() const {
    return static_cast<unsigned int>(joyControllers.size());
}

void Game::JoyRumble(int joyControllerID, float strength, unsigned int duration_ms) const {
    assert(joyControllerID >= 0 && (signed int)joyControllers.size() > joyControllerID);
    JoyController& joyController = joyControllers[joyControllerID];
    if (!joyController.hasHaptic) {
        return;
    }
    if (joyController.hapticEffectId != -1) {
        SDL_HapticDestroyEffect(joyController.haptic, joyController.hapticEffectId);
    }
    SDL_HapticEffect effect;
    SDL_memset(&effect, 0, sizeof(effect));
    effect.type = SDL_HAPTIC_LEFTRIGHT;
    effect.leftright.length = duration_ms;
    // Out of 0 … 1 the conversion to 16 bits would be undefined.
    const Uint16 magnitude = static_cast<Uint16>(Clamp(strength, 0.0f, 1.0f) * 32767);
    effect.leftright.large_magnitude = magnitude;
    effect.leftright.small_magnitude = magnitude;
    joyController.hapticEffectId = SDL_HapticNewEffect(joyController.haptic, &effect);
    SDL_HapticRunEffect(joyController.haptic, joyController.hapticEffectId, 1);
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

const JoyInput& Game::GetJoyInput(unsigned int joyControllerIndex) const {
    assert(joyControllerIndex < joyInputs.size());
    return joyInputs[joyControllerIndex];
}

void Game::ResetJoyInput(unsigned int joyControllerIndex) {
    assert(joyControllerIndex < joyInputs.size());
    joyInputs[joyControllerIndex].Reset();
}

Input Game::GetInput(unsigned int player) const {
    Input input;
    if (player == 0) {
        input.ImportFrom(keyInput);
    } else {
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
    assert(joyControllerIndex < joyInputs.size());
    joyInputs[joyControllerIndex].RecordJoyControllerAxisEvent(axis, value);
}

void Game::ProcessJoyControllerButtonEvent(unsigned int joyControllerIndex, unsigned int buttonID,
                                           bool pressed) {
    assert(joyControllerIndex < joyInputs.size());
    if (buttonID >= _CAPTURED_SDL_JOYBUTTONS_AMOUNT) {
        return;
    }
    joyInputs[joyControllerIndex].RecordJoyControllerButtonEvent(buttonID, pressed);
}

}  // namespace lumo
