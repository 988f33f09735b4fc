#ifndef TESTS_COMMON_VIRTUALCONTROLLER_H
#define TESTS_COMMON_VIRTUALCONTROLLER_H

#include <SDL.h>

// Attaches one of SDL's virtual game controllers, standing in for a plugged-in pad; returns its
// device index, negative on failure. The game sees it at its next event poll. Set
// SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS first: the dummy window never has the focus.
inline int AttachVirtualController() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Pendra test pad";
    return SDL_JoystickAttachVirtualEx(&desc);
}

inline SDL_Joystick* VirtualJoystickAt(int deviceIndex) {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
}

#endif
