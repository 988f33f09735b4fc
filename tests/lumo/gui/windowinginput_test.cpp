/*
 * Tests IsWindowingEvent, which compares one physics step's input with the previous step's and
 * reports at most one windowing event, the first edge in a fixed priority. The cases show the
 * order: confirm press or release, then cancel press, then a horizontal crossing of the left
 * stick, then a vertical one. A stick edge needs the axis above half now and not above it before.
 * Derive checks that the returned flag and the written type agree, and DeriveSequence feeds states
 * step by step to show that a held input gives one event and that an edge sharing a step with
 * another is never reported.
 */
#include "lumo/gui/windowinginput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace lumo::gui;

// A value outside the enum; Derive seeds the out-parameter with it, so a type left unwritten stays
// recognisable.
const e_WindowingEventType _NO_EVENT = static_cast<e_WindowingEventType>(-1);

struct Pad {
    bool confirm = false;
    bool cancel = false;
    float dx = 0.0f;
    float dy = 0.0f;
};

// The buttons are set at the positions held by the default confirmButton and cancelButton.
lumo::Input MakeInput(const Pad& pad) {
    lumo::Input input;
    input.buttons[input.confirmButton] = pad.confirm;
    input.buttons[input.cancelButton] = pad.cancel;
    input.leftStickDirection = lumo::Vector2(pad.dx, pad.dy);
    return input;
}

e_WindowingEventType Derive(const lumo::Input& current, const lumo::Input& previous) {
    e_WindowingEventType type = _NO_EVENT;
    const bool found = IsWindowingEvent(current, previous, type);
    EXPECT_EQ(found, type != _NO_EVENT) << "the result and the type must agree";
    return type;
}

struct StepCase {
    std::string name;
    Pad previous;
    Pad current;
    e_WindowingEventType expected;
};

const float _NAN = std::nanf("");
// The component of a unit diagonal, as two arrow keys give the stick.
const float _DIAGONAL = 0.70710678f;

TEST(IsWindowingEvent, FindsTheFirstEdgeOfOneStep) {
    // Worked thresholds: 0.5 is no edge, while 0.5 before and 0.6 now is, so the test is strictly
    // above half now and at most half before; -1 before and 1 now still counts as a right edge. A
    // cancel release reports nothing, and NaN fails every comparison, so NaN now or before gives
    // no event.
    const std::vector<StepCase> cases = {
        {"nothing", {}, {}, _NO_EVENT},
        {"confirm goes down", {}, {true}, WINDOWING_CONFIRM_PRESS},
        {"confirm held", {true}, {true}, _NO_EVENT},
        {"confirm goes up", {true}, {}, WINDOWING_CONFIRM_RELEASE},
        {"cancel goes down", {}, {false, true}, WINDOWING_CANCEL_PRESS},
        {"cancel held", {false, true}, {false, true}, _NO_EVENT},
        {"cancel goes up", {false, true}, {}, _NO_EVENT},
        {"stick right", {}, {false, false, 1, 0}, WINDOWING_RIGHT},
        {"stick left", {}, {false, false, -1, 0}, WINDOWING_LEFT},
        {"stick down", {}, {false, false, 0, 1}, WINDOWING_DOWN},
        {"stick up", {}, {false, false, 0, -1}, WINDOWING_UP},
        {"left straight to right", {false, false, -1, 0}, {false, false, 1, 0}, WINDOWING_RIGHT},
        {"stick held down", {false, false, 0, 1}, {false, false, 0, 1}, _NO_EVENT},
        {"stick back to rest", {false, false, 0, 1}, {}, _NO_EVENT},
        {"exactly half is not past it", {}, {false, false, 0.5f, -0.5f}, _NO_EVENT},
        {"from exactly half", {false, false, 0.5f, 0}, {false, false, 0.6f, 0}, WINDOWING_RIGHT},
        {"confirm beats cancel", {}, {true, true}, WINDOWING_CONFIRM_PRESS},
        {"release beats cancel", {true}, {false, true}, WINDOWING_CONFIRM_RELEASE},
        {"confirm beats the stick", {}, {true, false, 0, 1}, WINDOWING_CONFIRM_PRESS},
        {"cancel beats the stick", {}, {false, true, -1, 0}, WINDOWING_CANCEL_PRESS},
        {"keyboard diagonal gives right",
         {},
         {false, false, _DIAGONAL, _DIAGONAL},
         WINDOWING_RIGHT},
        {"left beats down", {}, {false, false, -1, 1}, WINDOWING_LEFT},
        {"down beats up (never both)", {false, false, 0, -1}, {false, false, 0, 1}, WINDOWING_DOWN},
        {"NaN now", {}, {false, false, _NAN, _NAN}, _NO_EVENT},
        {"NaN before", {false, false, _NAN, _NAN}, {false, false, 1, 1}, _NO_EVENT},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Derive(MakeInput(c.current), MakeInput(c.previous)), c.expected);
    }
}

// Feeds the states one physics step after another, as the application does.
std::vector<e_WindowingEventType> DeriveSequence(const std::vector<Pad>& steps) {
    std::vector<e_WindowingEventType> events;
    lumo::Input previous;
    for (const Pad& pad : steps) {
        const lumo::Input current = MakeInput(pad);
        const e_WindowingEventType type = Derive(current, previous);
        if (type != _NO_EVENT) {
            events.push_back(type);
        }
        // Each state becomes the previous one for the next step.
        previous = current;
    }
    return events;
}

// Confirm held for four steps gives one press and the first rest gives one release; the stick down
// again after a rest gives a second down event.
TEST(IsWindowingEvent, HoldingGivesOneEventPerEdge) {
    const Pad up{};
    const Pad confirm{true};
    EXPECT_EQ(
        DeriveSequence({up, confirm, confirm, confirm, confirm, up, up}),
        (std::vector<e_WindowingEventType>{WINDOWING_CONFIRM_PRESS, WINDOWING_CONFIRM_RELEASE}));
    const Pad down{false, false, 0, 1};
    EXPECT_EQ(DeriveSequence({up, down, down, down, up, down}),
              (std::vector<e_WindowingEventType>{WINDOWING_DOWN, WINDOWING_DOWN}));
}

// Worked: the press wins its step, the next step reports the confirm release, and by then the
// stick was already down, so no down event ever comes; on the diagonal, right wins and down is
// lost.
TEST(IsWindowingEvent, SecondEdgeOfAStepIsLost) {
    const Pad rest{};
    const Pad confirmAndDown{true, false, 0, 1};
    const Pad down{false, false, 0, 1};
    // The stick's crossing shared a step with the press; holding it afterwards is no new edge.
    EXPECT_EQ(
        DeriveSequence({rest, confirmAndDown, down, down}),
        (std::vector<e_WindowingEventType>{WINDOWING_CONFIRM_PRESS, WINDOWING_CONFIRM_RELEASE}));
    const Pad diagonal{false, false, _DIAGONAL, _DIAGONAL};
    EXPECT_EQ(DeriveSequence({rest, diagonal, diagonal}),
              (std::vector<e_WindowingEventType>{WINDOWING_RIGHT}));
}

// The current input's confirmButton, 5, is used for both states; previous holds its own confirm
// number 0, but its button 5 is up, so this is a press.
TEST(IsWindowingEvent, ReadsBothStatesWithTheCurrentButtonNumbers) {
    lumo::Input previous;
    previous.confirmButton = 0;
    previous.buttons[0] = true;
    lumo::Input current;
    current.confirmButton = 5;
    current.buttons[5] = true;
    EXPECT_EQ(Derive(current, previous), WINDOWING_CONFIRM_PRESS);
}

// Button numbers at or past the array's size read as released even though every button is set.
TEST(IsWindowingEvent, ButtonNumberOutsideTheButtonsReadsAsReleased) {
    lumo::Input previous;
    lumo::Input current;
    current.confirmButton = 1000;
    current.cancelButton = lumo::_INPUT_BUTTONS_AMOUNT;
    current.buttons.fill(true);
    EXPECT_EQ(Derive(current, previous), _NO_EVENT);
}

}  // namespace
