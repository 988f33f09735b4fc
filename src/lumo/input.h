#ifndef LUMO_INPUT_H
#define LUMO_INPUT_H

#include <SDL.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "lumo/vector2.h"

namespace lumo {

const unsigned int _CAPTURED_SDL_JOYBUTTONS_AMOUNT = 16;
const unsigned int _INPUT_BUTTONS_AMOUNT = 256;
/// A processed stick or trigger component beyond ±this counts as a digital direction, both for
/// the input's direction vectors and for the Gui's windowing edges.
const float _DIRECTION_THRESHOLD = 0.5f;

/// Pressed state of a watchlist of SDL keycodes; a key's position in the list is its button
/// number in an Input.
class KeyInput {
public:
    KeyInput() = default;

    /// Appends Return, Escape, Space, the four arrows and a … z (positions 0 … 32).
    void AddBasicKeysetToWatchlist();
    /// Appends the keycode, released, even when it is watched already.
    void AddKeycodeToWatchlist(int keycode);
    /// index is the first position of the keycode, or 0 when it is not watched.
    bool IsKeycodeInWatchlist(int keycode, unsigned int& index) const;
    /// Marks every watchlist entry of the key pressed.
    void RecordSDLKeyDown(SDL_Keysym keysym);
    /// Marks every watchlist entry of the key released.
    void RecordSDLKeyUp(SDL_Keysym keysym);
    /// For a release that arrives in the same event poll as its press: the key stays pressed until
    /// ApplyDeferredReleases, so that one physics step still sees the tap. A new press of the key
    /// cancels the deferred release.
    void DeferSDLKeyUp(SDL_Keysym keysym);
    /// Releases the keys held back by DeferSDLKeyUp.
    void ApplyDeferredReleases();
    /// Every entry released, no release deferred.
    void Reset();
    /// False for keys that are not watched.
    bool IsPressed(int keycode) const;

    /// Keycode and pressed state, in insertion order.
    std::vector<std::pair<int, bool>> watchlist;

private:
    void Record(int keycode, bool pressed);

    std::vector<int> deferredReleases;  // keycodes
};

/// State of one game controller. Stick and trigger vectors: raw (SDL value / 32767), after the
/// dead zones (length 0 … 1) and as a digital direction (components −1, 0, +1); y grows down.
class JoyInput {
public:
    JoyInput();

    /// value is the SDL axis value / 32767; recomputes every processed vector and direction.
    void RecordJoyControllerAxisEvent(SDL_GameControllerAxis axis, float value);
    /// buttonID is SDL's game-controller button number, below _CAPTURED_SDL_JOYBUTTONS_AMOUNT.
    void RecordJoyControllerButtonEvent(unsigned int buttonID, bool pressed);
    /// As KeyInput::DeferSDLKeyUp, for a controller button.
    void DeferButtonRelease(unsigned int buttonID);
    /// Releases the buttons held back by DeferButtonRelease.
    void ApplyDeferredReleases();
    /// Sticks and triggers at rest, every button released, no release deferred.
    void Reset();

    /// SDL value / 32767 per axis.
    Vector2 leftStickRaw;
    /// After the dead zone; length 0 … 1.
    Vector2 leftStick;
    /// Components −1, 0 or +1.
    Vector2 leftStickDirection;
    /// SDL value / 32767 per axis.
    Vector2 rightStickRaw;
    /// After the dead zone; length 0 … 1.
    Vector2 rightStick;
    /// Components −1, 0 or +1.
    Vector2 rightStickDirection;
    Vector2 triggersRaw;  ///< x: left trigger, y: right trigger (0 … 1)
    /// After the dead zone, 0 … 1 each.
    Vector2 triggers;
    /// 0 or +1 each.
    Vector2 triggersDirection;
    /// Pressed state by SDL game-controller button number.
    std::array<bool, _CAPTURED_SDL_JOYBUTTONS_AMOUNT> buttons;

private:
    void RecalculateProcessedVectors();

    std::array<bool, _CAPTURED_SDL_JOYBUTTONS_AMOUNT> deferredReleases;
};

/// One player's input as consumers read it, filled from the keyboard or a controller; copied by
/// value. Vector slots mean the same as in JoyInput.
class Input {
public:
    Input();

    /// Everything at rest and released, confirm 0, cancel 1, as from the keyboard.
    void Reset();
    /// The arrows become the left stick; button i is watchlist position i.
    void ImportFrom(const KeyInput& keys);
    /// Buttons 0 … 15 are the controller's; A confirms and B cancels.
    void ImportFrom(const JoyInput& joy);
    /// Sums every vector (length limited to 1) and ORs the buttons; keeps this record's confirm
    /// and cancel numbers.
    void CombineWith(const Input& other);
    /// True when the button is down in this record and was up in previous; false for a number
    /// beyond the buttons.
    bool WentDown(const Input& previous, unsigned int button) const;

    /// Unprocessed; from the keyboard, the arrow keys as a unit vector.
    Vector2 leftStickRaw;
    /// After the dead zone; length 0 … 1.
    Vector2 leftStick;
    /// Components −1, 0 or +1.
    Vector2 leftStickDirection;
    /// Unprocessed.
    Vector2 rightStickRaw;
    /// After the dead zone; length 0 … 1.
    Vector2 rightStick;
    /// Components −1, 0 or +1.
    Vector2 rightStickDirection;
    /// x: left trigger, y: right trigger (0 … 1).
    Vector2 triggersRaw;
    /// After the dead zone, 0 … 1 each.
    Vector2 triggers;
    /// 0 or +1 each.
    Vector2 triggersDirection;
    /// Watchlist positions for the keyboard, SDL button numbers for a controller.
    std::array<bool, _INPUT_BUTTONS_AMOUNT> buttons;
    unsigned int confirmButton;  ///< index into buttons
    unsigned int cancelButton;   ///< index into buttons
    bool isKeyInput;             ///< true when the record came from the keyboard alone
};

/// Configuration key of a button binding, e.g.
/// input_player0_controller1_function2_alternate0_buttonmapping.
std::string GenerateInputPropertyString(unsigned int player, unsigned int controller,
                                        unsigned int function, unsigned int alternate);

}  // namespace lumo

#endif
