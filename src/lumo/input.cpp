/*
 * Keeps three kinds of input. KeyInput tracks pressed flags for a list of watched keycodes,
 * JoyInput keeps raw controller axes and buttons and derives dead-zoned and direction vectors, and
 * Input is a common record that either kind is imported into and that can be merged with others.
 * KeyInput and JoyInput can both hold back releases until ApplyDeferredReleases, and a new press
 * cancels a held-back release. Input::WentDown compares two records to find presses.
 */
#include "lumo/input.h"

#include <algorithm>
#include <cassert>

#include "lumo/utils.h"

namespace lumo {

namespace {

const double _STICK_INNER_DEADZONE = 0.5;
const double _STICK_OUTER_DEADZONE = 0.1;
const double _TRIGGER_INNER_DEADZONE = 0.1;
const double _TRIGGER_OUTER_DEADZONE = 0.1;

// Lengths up to inner give zero, from 1 − outer on full length, linear in between, along the
// raw direction. The scale is taken in double so that a trigger at 0.5 maps to exactly 0.5 and
// stays at the strict direction threshold instead of just above it.
Vector2 ApplyDeadZones(const Vector2& raw, double inner, double outer) {
    // E.g. a stick at length 0.7 with inner 0.5 and outer 0.1 gives (0.7 − 0.5) / 0.4 = 0.5; at
    // 0.95 it is clamped to 0.9 and gives 1.
    const float length = raw.GetLength();
    if (length <= inner) {
        return Vector2(0.0f, 0.0f);
    }
    const float clamped = Clamp(length, static_cast<float>(inner), static_cast<float>(1.0 - outer));
    const double scale = (clamped - inner) / (1.0 - outer - inner);
    return raw.GetNormalized(Vector2(0.0f, 0.0f)) * static_cast<float>(scale);
}

float DirectionComponent(float value) {
    // The comparisons are strict, so a value of exactly the threshold gives 0.
    if (value > _DIRECTION_THRESHOLD) {
        return 1.0f;
    }
    if (value < -_DIRECTION_THRESHOLD) {
        return -1.0f;
    }
    return 0.0f;
}

Vector2 CalculateDirection(const Vector2& processed) {
    return Vector2(DirectionComponent(processed.x), DirectionComponent(processed.y));
}

float PressedAxis(const KeyInput& keys, int positiveKeycode, int negativeKeycode) {
    // Both keys of a pair held cancel out to 0.
    return (keys.IsPressed(positiveKeycode) ? 1.0f : 0.0f) -
           (keys.IsPressed(negativeKeycode) ? 1.0f : 0.0f);
}

// The nine vector slots of a JoyInput or an Input in their fixed order.
template <class Record>
auto VectorSlots(Record& record) {
    // Input and JoyInput copy and merge their vectors slot by slot through this order, so both
    // must list the same nine fields in it.
    return std::array<decltype(&record.leftStickRaw), 9>{
        &record.leftStickRaw,  &record.leftStick,  &record.leftStickDirection,
        &record.rightStickRaw, &record.rightStick, &record.rightStickDirection,
        &record.triggersRaw,   &record.triggers,   &record.triggersDirection};
}

void ResetVectors(std::array<Vector2*, 9> slots) {
    for (Vector2* slot : slots) {
        *slot = Vector2(0.0f, 0.0f);
    }
}

}  // namespace

void KeyInput::AddBasicKeysetToWatchlist() {
    // Return and Escape come first so that, on an empty watchlist, they take indexes 0 and 1, the
    // confirm and cancel defaults of Input::Reset.
    const int basicKeys[] = {SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE, SDLK_LEFT,
                             SDLK_RIGHT,  SDLK_UP,     SDLK_DOWN};
    for (int keycode : basicKeys) {
        AddKeycodeToWatchlist(keycode);
    }
    // Relies on SDL's keycodes for the letters a to z being consecutive.
    for (int keycode = SDLK_a; keycode <= SDLK_z; ++keycode) {
        AddKeycodeToWatchlist(keycode);
    }
}

void KeyInput::AddKeycodeToWatchlist(int keycode) {
    // Duplicates are not checked; lookups find only the first entry for a keycode.
    watchlist.emplace_back(keycode, false);
}

bool KeyInput::IsKeycodeInWatchlist(int keycode, unsigned int& index) const {
    for (unsigned int i = 0; i < watchlist.size(); ++i) {
        if (watchlist[i].first == keycode) {
            index = i;
            return true;
        }
    }
    // index is 0 on a miss too, so callers must check the result.
    index = 0;
    return false;
}

void KeyInput::RecordSDLKeyDown(SDL_Keysym keysym) {
    // A new press cancels any release still held back for this key, so ApplyDeferredReleases does
    // not undo it.
    deferredReleases.erase(
        std::remove(deferredReleases.begin(), deferredReleases.end(), keysym.sym),
        deferredReleases.end());
    Record(keysym.sym, true);
}

void KeyInput::RecordSDLKeyUp(SDL_Keysym keysym) {
    Record(keysym.sym, false);
}

void KeyInput::DeferSDLKeyUp(SDL_Keysym keysym) {
    // The key stays pressed until ApplyDeferredReleases runs.
    deferredReleases.push_back(keysym.sym);
}

void KeyInput::ApplyDeferredReleases() {
    for (int keycode : deferredReleases) {
        Record(keycode, false);
    }
    deferredReleases.clear();
}

void KeyInput::Record(int keycode, bool pressed) {
    unsigned int index;
    if (IsKeycodeInWatchlist(keycode, index)) {
        // Keys not on the watchlist are ignored.
        watchlist[index].second = pressed;
    }
}

void KeyInput::Reset() {
    for (auto& entry : watchlist) {
        entry.second = false;
    }
    // Held-back releases are dropped too, so none is applied after the reset.
    deferredReleases.clear();
}

bool KeyInput::IsPressed(int keycode) const {
    unsigned int index;
    return IsKeycodeInWatchlist(keycode, index) && watchlist[index].second;
}

JoyInput::JoyInput() {
    Reset();
}

void JoyInput::RecordJoyControllerAxisEvent(SDL_GameControllerAxis axis, float value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            leftStickRaw.x = value;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            leftStickRaw.y = value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStickRaw.x = value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStickRaw.y = value;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            triggersRaw.x = value;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            triggersRaw.y = value;
            break;
        default:
            break;
    }
    // All three processed pairs are rebuilt after each axis event, so a change shows at once.
    RecalculateProcessedVectors();
}

void JoyInput::RecalculateProcessedVectors() {
    leftStick = ApplyDeadZones(leftStickRaw, _STICK_INNER_DEADZONE, _STICK_OUTER_DEADZONE);
    rightStick = ApplyDeadZones(rightStickRaw, _STICK_INNER_DEADZONE, _STICK_OUTER_DEADZONE);
    // The triggers are treated as one vector, left as x and right as y, so their dead zone applies
    // to the combined length.
    triggers = ApplyDeadZones(triggersRaw, _TRIGGER_INNER_DEADZONE, _TRIGGER_OUTER_DEADZONE);
    leftStickDirection = CalculateDirection(leftStick);
    rightStickDirection = CalculateDirection(rightStick);
    triggersDirection = CalculateDirection(triggers);
}

void JoyInput::RecordJoyControllerButtonEvent(unsigned int buttonID, bool pressed) {
    assert(buttonID < _CAPTURED_SDL_JOYBUTTONS_AMOUNT);
    buttons[buttonID] = pressed;
    if (pressed) {
        // A press cancels a held-back release of the same button.
        deferredReleases[buttonID] = false;
    }
}

void JoyInput::DeferButtonRelease(unsigned int buttonID) {
    assert(buttonID < _CAPTURED_SDL_JOYBUTTONS_AMOUNT);
    deferredReleases[buttonID] = true;
}

void JoyInput::ApplyDeferredReleases() {
    for (unsigned int i = 0; i < _CAPTURED_SDL_JOYBUTTONS_AMOUNT; ++i) {
        if (deferredReleases[i]) {
            buttons[i] = false;
        }
    }
    deferredReleases.fill(false);
}

void JoyInput::Reset() {
    // Every vector, button and held-back release starts cleared.
    ResetVectors(VectorSlots(*this));
    buttons.fill(false);
    deferredReleases.fill(false);
}

Input::Input() {
    Reset();
}

void Input::Reset() {
    ResetVectors(VectorSlots(*this));
    buttons.fill(false);
    // Keyboard defaults, matching the first two keys of AddBasicKeysetToWatchlist.
    confirmButton = 0;
    cancelButton = 1;
    isKeyInput = true;
}

void Input::ImportFrom(const KeyInput& keys) {
    Reset();
    const Vector2 arrows(PressedAxis(keys, SDLK_RIGHT, SDLK_LEFT),
                         PressedAxis(keys, SDLK_DOWN, SDLK_UP));
    // E.g. right and down held give (1, 1), normalised to about (0.71, 0.71), whose components
    // pass the direction threshold; raw, processed and direction vectors get the same value, and
    // the right stick and triggers stay zero.
    leftStickRaw = leftStick = leftStickDirection = arrows.GetNormalized(Vector2(0.0f, 0.0f));
    // Watchlist positions become button numbers, up to _INPUT_BUTTONS_AMOUNT; if Return or Escape
    // lies beyond that, confirm or cancel keeps its default.
    for (unsigned int i = 0; i < keys.watchlist.size() && i < _INPUT_BUTTONS_AMOUNT; ++i) {
        buttons[i] = keys.watchlist[i].second;
        if (keys.watchlist[i].first == SDLK_RETURN) {
            confirmButton = i;
        }
        if (keys.watchlist[i].first == SDLK_ESCAPE) {
            cancelButton = i;
        }
    }
    isKeyInput = true;
}

void Input::ImportFrom(const JoyInput& joy) {
    Reset();
    const auto mine = VectorSlots(*this);
    const auto theirs = VectorSlots(joy);
    for (size_t k = 0; k < mine.size(); ++k) {
        *mine[k] = *theirs[k];
    }
    for (unsigned int i = 0; i < _CAPTURED_SDL_JOYBUTTONS_AMOUNT; ++i) {
        buttons[i] = joy.buttons[i];
    }
    // The SDL game controller's A and B button numbers.
    confirmButton = SDL_CONTROLLER_BUTTON_A;
    cancelButton = SDL_CONTROLLER_BUTTON_B;
    isKeyInput = false;
}

void Input::CombineWith(const Input& other) {
    const auto mine = VectorSlots(*this);
    const auto theirs = VectorSlots(other);
    // Each slot becomes the sum of both records' vectors passed through GetNormalizedMax(1.0f).
    for (size_t k = 0; k < mine.size(); ++k) {
        *mine[k] = (*mine[k] + *theirs[k]).GetNormalizedMax(1.0f);
    }
    for (unsigned int i = 0; i < _INPUT_BUTTONS_AMOUNT; ++i) {
        // A button is down if it is down in either record; confirmButton and cancelButton stay
        // this record's own.
        buttons[i] = buttons[i] || other.buttons[i];
    }
    isKeyInput = false;
}

bool Input::WentDown(const Input& previous, unsigned int button) const {
    // Button numbers beyond the array give false rather than reading out of range.
    return button < buttons.size() && buttons[button] && !previous.buttons[button];
}

std::string GenerateInputPropertyString(unsigned int player, unsigned int controller,
                                        unsigned int function, unsigned int alternate) {
    // E.g. player 1, controller 0, function 2, alternate 0 give
    // "input_player1_controller0_function2_alternate0_buttonmapping".
    return "input_player" + std::to_string(player) + "_controller" + std::to_string(controller) +
           "_function" + std::to_string(function) + "_alternate" + std::to_string(alternate) +
           "_buttonmapping";
}

}  // namespace lumo
