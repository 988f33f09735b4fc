/*
 * Checks the Button's activity state machine, with its idle, focussed and pressed states. Focus,
 * LoseFocus and confirm press and release events move it between these states. clickedSignal fires
 * on release, and activityChangedSignal fires on each actual change. RecordingButton overrides
 * SetActivityState to see every state the button sets.
 */
#include "lumo/gui/widgets/button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lumo/gui/testviews.h"

namespace {

using namespace lumo::gui;

// Logs every state change, which must all pass through the virtual SetActivityState.
class RecordingButton : public Button {
public:
    RecordingButton() : Button(nullptr, nullptr, lumo::SignedRectangle(0, 0, 176, 17)) {}

    bool SetActivityState(e_ButtonActivityState state) override {
        states.push_back(state);
        // Still applies the state, so the button behaves the same while recording.
        return Button::SetActivityState(state);
    }

    std::vector<e_ButtonActivityState> states;
};

TEST(Button, StartsIdleAndFollowsTheFocus) {
    auto button = std::make_shared<RecordingButton>();
    EXPECT_EQ(button->GetActivityState(), BUTTON_IDLE);
    button->Focus();
    EXPECT_EQ(button->GetActivityState(), BUTTON_FOCUSSED);
    button->LoseFocus();
    EXPECT_EQ(button->GetActivityState(), BUTTON_IDLE);
    // Only two states were set, because construction starts idle without calling SetActivityState.
    EXPECT_EQ(button->states, (std::vector<e_ButtonActivityState>{BUTTON_FOCUSSED, BUTTON_IDLE}));
}

TEST(Button, PressThenReleaseClicksOnceAfterTheStateChange) {
    auto button = std::make_shared<RecordingButton>();
    std::vector<e_ButtonActivityState> statesAtClick;
    // Records the state the button is in when the click slot runs.
    button->clickedSignal.connect([&] { statesAtClick.push_back(button->GetActivityState()); });
    button->Focus();

    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_PRESS));
    EXPECT_EQ(button->GetActivityState(), BUTTON_PRESSED);
    EXPECT_TRUE(statesAtClick.empty());
    // On release after a press, the state goes back to focussed first and then the click fires.
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_RELEASE));

    EXPECT_EQ(statesAtClick, (std::vector<e_ButtonActivityState>{BUTTON_FOCUSSED}));
    EXPECT_EQ(button->states, (std::vector<e_ButtonActivityState>{BUTTON_FOCUSSED, BUTTON_PRESSED,
                                                                  BUTTON_FOCUSSED}));
}

// Only actual changes are reported, with the state before and after.
TEST(Button, ActivityChangesAreReportedOncePerChange) {
    auto button = std::make_shared<RecordingButton>();
    std::vector<std::pair<e_ButtonActivityState, e_ButtonActivityState>> changes;
    button->activityChangedSignal.connect(
        [&changes](e_ButtonActivityState from, e_ButtonActivityState to) {
            changes.emplace_back(from, to);
        });
    button->Focus();
    // The button is already focussed, so there is no change to report.
    button->Focus();
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_PRESS));
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_RELEASE));
    button->LoseFocus();
    EXPECT_EQ(changes, (std::vector<std::pair<e_ButtonActivityState, e_ButtonActivityState>>{
                           {BUTTON_IDLE, BUTTON_FOCUSSED},
                           {BUTTON_FOCUSSED, BUTTON_PRESSED},
                           {BUTTON_PRESSED, BUTTON_FOCUSSED},
                           {BUTTON_FOCUSSED, BUTTON_IDLE}}));
}

TEST(Button, ReleaseWithoutPressStillClicks) {
    auto button = std::make_shared<RecordingButton>();
    int clicks = 0;
    button->clickedSignal.connect([&] { ++clicks; });
    // The button was never focussed or pressed, yet a release alone is a click.
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_RELEASE));
    EXPECT_EQ(clicks, 1);
}

TEST(Button, IgnoresEverythingButConfirm) {
    auto button = std::make_shared<RecordingButton>();
    int clicks = 0;
    button->clickedSignal.connect([&] { ++clicks; });
    button->Focus();
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_PRESS));
    // Cancel and the four directions leave a pressed button pressed.
    for (e_WindowingEventType type :
         {WINDOWING_CANCEL_PRESS, WINDOWING_UP, WINDOWING_RIGHT, WINDOWING_DOWN, WINDOWING_LEFT}) {
        button->ProcessEvent(MakeWindowingEvent(type));
    }
    // An event of a kind the system never produces is ignored too.
    button->ProcessEvent(std::make_shared<Event>(_OTHER_EVENT_TYPE));
    EXPECT_EQ(button->GetActivityState(), BUTTON_PRESSED);
    EXPECT_EQ(clicks, 0);
}

TEST(Button, LosingTheFocusWhilePressedDoesNotClick) {
    auto button = std::make_shared<RecordingButton>();
    int clicks = 0;
    button->clickedSignal.connect([&] { ++clicks; });
    button->Focus();
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_PRESS));
    // Losing the focus drops the pressed state to idle without a click.
    button->LoseFocus();
    EXPECT_EQ(button->GetActivityState(), BUTTON_IDLE);
    EXPECT_EQ(clicks, 0);
}

TEST(Button, SlotsRunInConnectionOrderOnEveryClick) {
    auto button = std::make_shared<RecordingButton>();
    std::string order;
    button->clickedSignal.connect([&] { order += "a"; });
    button->clickedSignal.connect([&] { order += "b"; });
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_RELEASE));
    button->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_RELEASE));
    // Two releases give two rounds, each in connection order.
    EXPECT_EQ(order, "abab");
}

}  // namespace
