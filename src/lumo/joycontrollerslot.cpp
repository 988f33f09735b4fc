#include "lumo/joycontrollerslot.h"

#include <cstdio>

#include "lumo/sdlcontext.h"
#include "lumo/utils.h"

namespace lumo {

bool JoyControllerSlot::Open(int deviceIndex) {
    Close();
    controller.reset(SDL_GameControllerOpen(deviceIndex));
    if (!controller) {
        printf("could not open joycontroller %i: %s\n", deviceIndex,
               DescribeSDLFailure("opening it as a game controller").c_str());
        return false;
    }
    // The joystick belongs to the controller. Haptic device indices do not follow joystick
    // device indices, so the rumble device is opened from the joystick.
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller.get());
    instanceId = SDL_JoystickInstanceID(joystick);
    haptic.reset(SDL_HapticOpenFromJoystick(joystick));
    return true;
}

void JoyControllerSlot::Close() {
    haptic.reset();
    hapticEffectId = -1;
    controller.reset();
    instanceId = -1;
    input.Reset();
}

bool JoyControllerSlot::IsOpen() const {
    return controller != nullptr;
}

bool JoyControllerSlot::Holds(SDL_JoystickID id) const {
    return IsOpen() && instanceId == id;
}

void JoyControllerSlot::Rumble(float strength, unsigned int duration_ms) {
    if (!haptic) {
        return;
    }
    if (hapticEffectId != -1) {
        SDL_HapticDestroyEffect(haptic.get(), hapticEffectId);
    }
    SDL_HapticEffect effect;
    SDL_memset(&effect, 0, sizeof(effect));
    effect.type = SDL_HAPTIC_LEFTRIGHT;
    effect.leftright.length = duration_ms;
    // Out of 0 … 1 the conversion to 16 bits would be undefined.
    const Uint16 magnitude = static_cast<Uint16>(Clamp(strength, 0.0f, 1.0f) * 32767);
    effect.leftright.large_magnitude = magnitude;
    effect.leftright.small_magnitude = magnitude;
    hapticEffectId = SDL_HapticNewEffect(haptic.get(), &effect);
    SDL_HapticRunEffect(haptic.get(), hapticEffectId, 1);
}

}  // namespace lumo
