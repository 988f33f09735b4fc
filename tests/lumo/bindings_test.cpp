/*
 * Tests key and controller-button bindings that are declared into a Settings registry backed by a
 * Properties store. Key and button names are SDL's in both directions. A stored name is parsed,
 * and a bad one falls back to the default with one printed line. Nothing is written until a
 * binding changes. A capture binds the next key or button of its action's device, and Escape or B
 * cancels it. Every change is signalled, and taking a code another action of the same device holds
 * swaps the two.
 */
#include "lumo/bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/requiresdl.h"
#include "common/stdoutcapture.h"

namespace {

using lumo::Bindings;

// Key names longer than one character are looked up in the keyboard layout, which SDL's video
// subsystem sets up.
class BindingsTest : public testing::Test {
protected:
    BindingsTest() {
        // The last argument 0 keeps a video driver already named in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        RequireSDL(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "BindingsTest", "SDL_InitSubSystem");
    }
    ~BindingsTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Dash on s, pause on Escape, and a pad's dash and pause on A and Start, read from stored.
    void Declare() {
        // Declare returns the action's index; the swap test's reset loop relies on these four
        // being 0 to 3 in this order.
        dash = bindings.Declare("input_key_dash", lumo::BINDING_KEY, SDLK_s);
        pause = bindings.Declare("input_key_pause", lumo::BINDING_KEY, SDLK_ESCAPE);
        padDash = bindings.Declare("input_button_dash", lumo::BINDING_BUTTON,
                                   SDL_CONTROLLER_BUTTON_A);
        padPause = bindings.Declare("input_button_pause", lumo::BINDING_BUTTON,
                                    SDL_CONTROLLER_BUTTON_START);
    }

    // Members are built in this order, so stored exists before settings takes its address, and
    // settings before bindings.
    lumo::Properties stored;
    lumo::Settings settings{&stored};
    Bindings bindings{&settings};
    unsigned int dash = 0;
    unsigned int pause = 0;
    unsigned int padDash = 0;
    unsigned int padPause = 0;
};

// Keys carry SDL's capitalised names and buttons SDL's lowercase ones, and parsing each name must
// give back the same code.
TEST_F(BindingsTest, NamesAreSDLsBothWays) {
    const struct {
        int keycode;
        const char* name;
    } keys[] = {{SDLK_d, "D"}, {SDLK_ESCAPE, "Escape"}, {SDLK_LEFT, "Left"},
                {SDLK_SPACE, "Space"}, {SDLK_1, "1"}, {SDLK_F5, "F5"}};
    for (const auto& key : keys) {
        EXPECT_EQ(key.name, lumo::GetKeyName(key.keycode));
        EXPECT_EQ(key.keycode, lumo::ParseKeyName(key.name)) << key.name;
    }
    const struct {
        int button;
        const char* name;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_A, "a"},
                   {SDL_CONTROLLER_BUTTON_START, "start"},
                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftshoulder"}};
    for (const auto& button : buttons) {
        EXPECT_EQ(button.name, lumo::GetButtonName(button.button));
        EXPECT_EQ(button.button, lumo::ParseButtonName(button.name)) << button.name;
    }
    // An empty or unknown name gives SDL's unknown value rather than any key or button.
    EXPECT_EQ(SDLK_UNKNOWN, lumo::ParseKeyName(""));
    EXPECT_EQ(SDLK_UNKNOWN, lumo::ParseKeyName("Nokey"));
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_INVALID, lumo::ParseButtonName("jump"));
}

TEST_F(BindingsTest, StoredNamesAreReadAndBadOnesFallBackWithOneLine) {
    const struct {
        const char* key;
        const char* value;
        int code;    // of the action stored under key
        bool line;   // one line about the value
    } cases[] = {
        {"input_key_dash", "D", SDLK_d, false},
        {"input_key_dash", "d", SDLK_d, false},
        {"input_key_dash", "Nokey", SDLK_s, true},
        {"input_key_dash", "", SDLK_s, true},
        {"input_key_pause", "P", SDLK_p, false},
        {"input_button_dash", "x", SDL_CONTROLLER_BUTTON_X, false},
        {"input_button_pause", "jump", SDL_CONTROLLER_BUTTON_START, true},
    };
    // Each case gets a fresh file holding only its one key, and all four actions are declared, so
    // only the stored action can differ from its default.
    for (const auto& c : cases) {
        lumo::Properties file;
        file.Set(c.key, std::string(c.value));
        lumo::Settings registry(&file);
        Bindings read(&registry);
        unsigned int action = 0;
        const std::string printed = PrintedBy([&] {
            read.Declare("input_key_dash", lumo::BINDING_KEY, SDLK_s);
            read.Declare("input_key_pause", lumo::BINDING_KEY, SDLK_ESCAPE);
            read.Declare("input_button_dash", lumo::BINDING_BUTTON, SDL_CONTROLLER_BUTTON_A);
            read.Declare("input_button_pause", lumo::BINDING_BUTTON, SDL_CONTROLLER_BUTTON_START);
        });
        // The action is found through its setting key rather than assumed from the order of
        // declaration.
        for (unsigned int i = 0; i < read.GetCount(); ++i) {
            if (read.Get(i).settingKey == c.key) {
                action = i;
            }
        }
        // A lower-case "d" still gives SDLK_d, while "Nokey" and "" leave the default S.
        EXPECT_EQ(c.code, read.GetCode(action)) << c.key << " " << c.value;
        const size_t lines = std::count(printed.begin(), printed.end(), '\n');
        // A value that is rejected gives exactly one line, and one that is accepted gives none.
        EXPECT_EQ(c.line ? 1u : 0u, lines) << c.key << " " << c.value << ": " << printed;
        // The file keeps what the player wrote until the binding is changed.
        EXPECT_EQ(c.value, file.Get(c.key, "?"));
    }
    lumo::Properties file;
    file.Set("input_key_dash", std::string("Nokey"));
    lumo::Settings registry(&file);
    // The line names the setting key, the quoted bad value and the default's name, here S.
    EXPECT_EQ("input_key_dash must be a key name, not \"Nokey\": using S\n", PrintedBy([&] {
                  Bindings(&registry).Declare("input_key_dash", lumo::BINDING_KEY, SDLK_s);
              }));
    // The setting key is declared even though its stored value was rejected.
    EXPECT_TRUE(registry.IsDeclared("input_key_dash"));
}

// Declaring with defaults and resetting while everything is at its default both leave the store
// empty.
TEST_F(BindingsTest, NothingIsWrittenUntilABindingChanges) {
    Declare();
    EXPECT_TRUE(stored.GetProperties().empty());
    // GetName gives the SDL name of the current code: S for the key, start for the button.
    EXPECT_EQ("S", bindings.GetName(dash));
    EXPECT_EQ("start", bindings.GetName(padPause));
    bindings.ResetToDefaults();
    EXPECT_TRUE(stored.GetProperties().empty());
}

TEST_F(BindingsTest, CaptureBindsTheNextKeyOrButtonOfItsDevice) {
    Declare();
    bindings.StartCapture(dash);
    EXPECT_TRUE(bindings.IsCapturing());
    EXPECT_EQ(dash, bindings.GetCapturingAction());
    // A controller button other than B does not end a key's capture.
    EXPECT_EQ(lumo::CAPTURE_WAITING, bindings.CaptureButton(SDL_CONTROLLER_BUTTON_A));
    // A key ends a key action's capture, and the new name is written to the store at once.
    EXPECT_EQ(lumo::CAPTURE_BOUND, bindings.CaptureKey(SDLK_d));
    EXPECT_FALSE(bindings.IsCapturing());
    EXPECT_EQ(SDLK_d, bindings.GetCode(dash));
    EXPECT_EQ("D", stored.Get("input_key_dash", ""));

    bindings.StartCapture(padDash);
    // Keys other than Escape do not end a button's capture.
    EXPECT_EQ(lumo::CAPTURE_WAITING, bindings.CaptureKey(SDLK_x));
    // For a button action, only a controller button binds it.
    EXPECT_EQ(lumo::CAPTURE_BOUND, bindings.CaptureButton(SDL_CONTROLLER_BUTTON_X));
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_X, bindings.GetCode(padDash));
    EXPECT_EQ("x", stored.Get("input_button_dash", ""));

    // Without a capture nothing is taken.
    EXPECT_EQ(lumo::CAPTURE_WAITING, bindings.CaptureKey(SDLK_q));
    // The earlier binding of dash to D is untouched by the key that came without a capture.
    EXPECT_EQ(SDLK_d, bindings.GetCode(dash));
}

TEST_F(BindingsTest, EscapeOrBCancelsWithoutAChange) {
    Declare();
    const struct {
        unsigned int* action;
        bool byKey;  // Escape, otherwise button B
    } cases[] = {{&dash, true}, {&dash, false}, {&padDash, true}};
    for (const auto& c : cases) {
        // The code before the capture is kept so the test can show that cancelling changed
        // nothing.
        const int before = bindings.GetCode(*c.action);
        bindings.StartCapture(*c.action);
        const lumo::e_CaptureResult result = c.byKey
                                                 ? bindings.CaptureKey(SDLK_ESCAPE)
                                                 : bindings.CaptureButton(SDL_CONTROLLER_BUTTON_B);
        EXPECT_EQ(lumo::CAPTURE_CANCELLED, result) << *c.action << c.byKey;
        EXPECT_FALSE(bindings.IsCapturing());
        EXPECT_EQ(before, bindings.GetCode(*c.action));
    }
    // None of the three cancellations wrote anything to the store.
    EXPECT_TRUE(stored.GetProperties().empty());
    // B is a button like any other for a button's capture.
    bindings.StartCapture(padPause);
    // Only a key action treats B as cancel, so here it binds padPause to B.
    EXPECT_EQ(lumo::CAPTURE_BOUND, bindings.CaptureButton(SDL_CONTROLLER_BUTTON_B));
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_B, bindings.GetCode(padPause));
}

// A page showing the bindings hears of every start and end of a capture and every change.
TEST_F(BindingsTest, ChangesAndCapturesAreSignalled) {
    Declare();
    int signals = 0;
    // Every call to the slot adds one to the count, so each expected value is a running total.
    bindings.changedSignal.connect([&signals] { ++signals; });
    bindings.StartCapture(dash);
    // Starting a capture signals once, and the cancelling Escape signals a second time.
    EXPECT_EQ(1, signals);
    bindings.CaptureKey(SDLK_ESCAPE);
    EXPECT_EQ(2, signals);
    bindings.CancelCapture();  // none runs: nothing to say
    bindings.ResetToDefaults();  // nothing changes
    EXPECT_EQ(2, signals);
    bindings.StartCapture(dash);
    bindings.CaptureKey(SDLK_d);  // the swap and the binding come out as one change
    // The second start makes three, and the capture that binds D makes four.
    EXPECT_EQ(4, signals);
    bindings.ResetToDefaults();
    // Resetting from a changed state gives a single signal, not one per action.
    EXPECT_EQ(5, signals);
}

TEST_F(BindingsTest, AKeyOrButtonOfAnotherActionSwapsWithIt) {
    Declare();
    bindings.StartCapture(dash);
    bindings.CaptureKey(SDLK_ESCAPE);  // cancels: Escape is never captured
    // Bind sets a code without a capture; Escape belongs to pause, so pause takes dash's old S.
    bindings.Bind(dash, SDLK_ESCAPE);
    EXPECT_EQ(SDLK_ESCAPE, bindings.GetCode(dash));
    EXPECT_EQ(SDLK_s, bindings.GetCode(pause));
    // Both sides of the swap are written to the store.
    EXPECT_EQ("Escape", stored.Get("input_key_dash", ""));
    EXPECT_EQ("S", stored.Get("input_key_pause", ""));

    bindings.StartCapture(padPause);
    // A belongs to padDash, so padDash takes padPause's old Start.
    bindings.CaptureButton(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_A, bindings.GetCode(padPause));
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_START, bindings.GetCode(padDash));
    EXPECT_EQ("start", stored.Get("input_button_dash", ""));

    // Tab and the left shoulder button share a number, but not a device: no swap.
    bindings.Bind(padDash, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    // dash goes from Escape to Tab, and padDash must keep the left shoulder button.
    bindings.Bind(dash, SDLK_TAB);
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, bindings.GetCode(padDash));

    // After the reset each action is back on its default, in the order the actions were declared.
    bindings.ResetToDefaults();
    const int defaults[] = {SDLK_s, SDLK_ESCAPE, SDL_CONTROLLER_BUTTON_A,
                            SDL_CONTROLLER_BUTTON_START};
    for (unsigned int action = 0; action < 4; ++action) {
        EXPECT_EQ(defaults[action], bindings.GetCode(action)) << action;
    }
    // Defaults that replace changed bindings are written as names; the entries are not removed
    // from the store.
    EXPECT_EQ("S", stored.Get("input_key_dash", ""));
    EXPECT_EQ("a", stored.Get("input_button_dash", ""));
}

}  // namespace
