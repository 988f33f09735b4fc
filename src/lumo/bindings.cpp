/*
 * Keeps a list of actions, each mirrored by a name setting in the registry so the settings file
 * holds SDL's key or button name rather than a number. Declare registers the setting with a
 * validator and reads the bound code back from it. Bind and ResetToDefaults write each changed
 * action's name, save the file once, then raise changedSignal. A capture stores the waiting
 * action's index; CaptureKey and CaptureButton end it quietly and call Bind, so listeners get one
 * signal per completed capture.
 */
#include "lumo/bindings.h"

#include <SDL.h>

#include <cassert>

namespace lumo {

namespace {

int ParseName(e_BindingDevice device, const std::string& name) {
    return device == BINDING_KEY ? ParseKeyName(name) : ParseButtonName(name);
}

bool IsValidCode(e_BindingDevice device, int code) {
    return device == BINDING_KEY ? code != SDLK_UNKNOWN : code != SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace

std::string GetKeyName(int keycode) {
    return SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
}

int ParseKeyName(const std::string& name) {
    // An empty name is treated as unknown without asking SDL.
    return name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
}

std::string GetButtonName(int button) {
    const char* name =
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // SDL gives null for a button it has no name for; that becomes an empty name.
    return name != nullptr ? name : "";
}

int ParseButtonName(const std::string& name) {
    return SDL_GameControllerGetButtonFromString(name.c_str());
}

Bindings::Bindings(Settings* settings) : settings(settings) {}

unsigned int Bindings::Declare(const std::string& settingKey, e_BindingDevice device,
                               int defaultCode) {
    const std::string defaultName =
        device == BINDING_KEY ? GetKeyName(defaultCode) : GetButtonName(defaultCode);
    // The validator rejects any name that parses to SDL's unknown value for the device, so such a
    // name leaves the registry holding the default.
    settings->Declare(NameSetting(
        settingKey, defaultName,
        [device](const std::string& name) { return IsValidCode(device, ParseName(device, name)); },
        device == BINDING_KEY ? "a key name" : "a controller button name"));
    // Reads back after validation, so the text here parses to a known code.
    const int code = ParseName(device, settings->GetText(settingKey));
    bindings.push_back(Binding{settingKey, device, defaultCode, code});
    return static_cast<unsigned int>(bindings.size() - 1);
}

unsigned int Bindings::GetCount() const {
    return static_cast<unsigned int>(bindings.size());
}

const Binding& Bindings::Get(unsigned int action) const {
    assert(action < bindings.size());
    return bindings[action];
}

int Bindings::GetCode(unsigned int action) const {
    return Get(action).code;
}

std::string Bindings::GetName(unsigned int action) const {
    const Binding& binding = Get(action);
    return binding.device == BINDING_KEY ? GetKeyName(binding.code) : GetButtonName(binding.code);
}

void Bindings::Bind(unsigned int action, int code) {
    // at() rejects a bad action before any binding is touched.
    Binding& bound = bindings.at(action);
    for (unsigned int other = 0; other < bindings.size(); ++other) {
        Binding& binding = bindings[other];
        // Runs before bound.code changes, so a clash takes the old code. Example: action 0 on
        // Left, action 1 on Right; Bind(0, Right) leaves action 1 on Left. Key and button codes
        // can be numerically equal, hence the device check.
        if (other != action && binding.device == bound.device && binding.code == code) {
            binding.code = bound.code;
            Save(other);
        }
    }
    bound.code = code;
    Save(action);
    // One file write covers every Save above.
    settings->SaveFile();
    changedSignal();
}

void Bindings::ResetToDefaults() {
    bool changed = false;
    for (unsigned int action = 0; action < bindings.size(); ++action) {
        if (bindings[action].code != bindings[action].defaultCode) {
            bindings[action].code = bindings[action].defaultCode;
            Save(action);
            changed = true;
        }
    }
    // Nothing is written and no signal is raised when every action already had its default.
    if (changed) {
        settings->SaveFile();
        changedSignal();
    }
}

void Bindings::Save(unsigned int action) {
    settings->SetText(bindings[action].settingKey, GetName(action));
}

void Bindings::StartCapture(unsigned int action) {
    assert(action < bindings.size());
    capturing = static_cast<int>(action);
    changedSignal();
}

void Bindings::CancelCapture() {
    if (IsCapturing()) {
        capturing = -1;
        changedSignal();
    }
}

// Quietly: the binding that follows raises the signal.
void Bindings::EndCapture() {
    capturing = -1;
}

bool Bindings::IsCapturing() const {
    return capturing >= 0;
}

unsigned int Bindings::GetCapturingAction() const {
    return static_cast<unsigned int>(capturing);
}

e_CaptureResult Bindings::CaptureKey(int keycode) {
    if (!IsCapturing()) {
        return CAPTURE_WAITING;
    }
    // Checked before the device, so Escape also cancels a button capture.
    if (keycode == SDLK_ESCAPE) {
        CancelCapture();
        return CAPTURE_CANCELLED;
    }
    if (bindings[capturing].device != BINDING_KEY) {
        return CAPTURE_WAITING;
    }
    const unsigned int action = GetCapturingAction();
    // Capture ends before Bind raises the signal, so listeners already see IsCapturing false.
    EndCapture();
    Bind(action, keycode);
    return CAPTURE_BOUND;
}

e_CaptureResult Bindings::CaptureButton(int button) {
    if (!IsCapturing()) {
        return CAPTURE_WAITING;
    }
    if (bindings[capturing].device != BINDING_BUTTON) {
        if (button != SDL_CONTROLLER_BUTTON_B) {
            return CAPTURE_WAITING;
        }
        CancelCapture();
        return CAPTURE_CANCELLED;
    }
    const unsigned int action = GetCapturingAction();
    EndCapture();
    Bind(action, button);
    return CAPTURE_BOUND;
}

}  // namespace lumo
