#ifndef LUMO_JOYCONTROLLERSLOT_H
#define LUMO_JOYCONTROLLERSLOT_H

#include <SDL.h>

#include "lumo/input.h"
#include "lumo/sdlhandles.h"

namespace lumo {

/// One game controller's place in the game: the opened controller, its rumble device and its
/// input state, opened and closed together. A slot whose controller was unplugged stays, closed,
/// so that the numbers of the other controllers do not change; a controller plugged in later can
/// take it again.
class JoyControllerSlot {
public:
    /// A closed slot.
    JoyControllerSlot() = default;

    /// Opens the controller at SDL's device index with a fresh input; false, after a message, when
    /// SDL cannot open it.
    bool Open(int deviceIndex);
    /// Closes the controller and its rumble device and releases every input.
    void Close();
    /// False once the controller was unplugged or closed.
    bool IsOpen() const;
    /// Whether the slot's controller is open and has SDL's instance id.
    bool Holds(SDL_JoystickID instanceId) const;
    /// strength 0 … 1; does nothing for a closed slot or a controller without rumble.
    void Rumble(float strength, unsigned int duration_ms);

    /// The controller's state, kept (released) while the slot is closed.
    const JoyInput& GetInput() const { return input; }
    /// Writable, for the game object's event handling.
    JoyInput& GetInput() { return input; }

private:
    // Declared before the rumble device, which is closed first.
    GameControllerPointer controller;
    HapticPointer haptic;     // null when the controller cannot rumble
    int hapticEffectId = -1;  // the last rumble effect created on haptic; -1 for none
    SDL_JoystickID instanceId = -1;
    JoyInput input;
};

}  // namespace lumo

#endif
