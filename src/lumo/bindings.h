#ifndef LUMO_BINDINGS_H
#define LUMO_BINDINGS_H

#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "lumo/settings.h"

namespace lumo {

/// Whether an action is bound to a keyboard key or to a game-controller button.
enum e_BindingDevice : int {
    BINDING_KEY = 0,
    BINDING_BUTTON = 1,
};

/// SDL's name of the key, as the settings file keeps it: "S" for SDLK_s, "Escape", "Left".
std::string GetKeyName(int keycode);
/// The keycode of SDL's key name, SDLK_UNKNOWN for a name SDL does not know. Names longer than
/// one character are looked up in the keyboard layout, which SDL's video subsystem sets up.
int ParseKeyName(const std::string& name);
/// SDL's name of the game-controller button: "a", "start".
std::string GetButtonName(int button);
/// The button of SDL's button name, SDL_CONTROLLER_BUTTON_INVALID for a name SDL does not know.
int ParseButtonName(const std::string& name);

/// One action and what it is bound to.
struct Binding {
    /// Where the binding is saved, e.g. "input_key_dash".
    std::string settingKey;
    /// Keyboard key or controller button.
    e_BindingDevice device;
    /// SDL keycode or SDL game-controller button, by device.
    int defaultCode;
    /// As defaultCode.
    int code;
};

/// What happened to a key or button offered while a binding waits for its next key or button.
enum e_CaptureResult : int {
    /// Not for this capture (or none runs): the capture goes on.
    CAPTURE_WAITING = 0,
    /// It became the binding; the capture is over.
    CAPTURE_BOUND = 1,
    /// Escape (or B while a key is awaited) ended the capture without a change.
    CAPTURE_CANCELLED = 2,
};

/// Actions bound to keys and controller buttons, declared by the game with their defaults and
/// saved by SDL's names as soon as they change; each binding is a setting of the registry. Two
/// actions of one device never share a key or button: binding one to another's swaps the two.
class Bindings {
public:
    /// settings: the registry the bindings are declared in, read from and saved through; not
    /// owned.
    explicit Bindings(Settings* settings);

    /// Declares settingKey in the registry, a name of the device's with SDL's name of
    /// defaultCode as its default, and adds an action bound to what it holds; a name that does
    /// not parse keeps the default, after the registry's one line. Actions are numbered from 0
    /// in declaration order.
    unsigned int Declare(const std::string& settingKey, e_BindingDevice device, int defaultCode);
    /// Number of declared actions.
    unsigned int GetCount() const;
    /// action below GetCount.
    const Binding& Get(unsigned int action) const;
    /// The action's keycode or controller button.
    int GetCode(unsigned int action) const;
    /// The name the settings file keeps for the action's key or button.
    std::string GetName(unsigned int action) const;

    /// Binds the action and saves it; an action of the same device bound to code takes the
    /// action's old code, and is saved too.
    void Bind(unsigned int action, int code);
    /// Every action back to its default; only what changes is written.
    void ResetToDefaults();

    /// The next key (or controller button, by the action's device) offered becomes the action's
    /// binding.
    void StartCapture(unsigned int action);
    /// Ends a capture without a change.
    void CancelCapture();
    /// True while an action waits for its key or button.
    bool IsCapturing() const;
    /// The waiting action; only meaningful while IsCapturing.
    unsigned int GetCapturingAction() const;
    /// A key pressed during a capture: Escape cancels; any other key binds a key action. A button
    /// action ignores the other keys.
    e_CaptureResult CaptureKey(int keycode);
    /// A controller button pressed during a capture: binds a button action; cancels a key capture
    /// when it is B, the button that goes back.
    e_CaptureResult CaptureButton(int button);

    /// Raised after a binding changed and when a capture starts or ends, e.g. for a page to show
    /// the new keys.
    boost::signals2::signal<void()> changedSignal;

private:
    void Save(unsigned int action);
    void EndCapture();

    Settings* settings;
    std::vector<Binding> bindings;
    int capturing = -1;  // the waiting action, -1 for none
};

}  // namespace lumo

#endif
