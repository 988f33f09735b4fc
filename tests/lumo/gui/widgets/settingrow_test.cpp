/*
 * Tests SettingRow, a button showing a label on its left and one value from a list on its right.
 * StepSettingValue is the stepping rule on its own: left and right move one position and stop at
 * either end, a confirm release moves forward and wraps to the first value, and every other
 * windowing type leaves the position alone. The fixture builds rows on a font-loaded WithFont GUI
 * and records each position the row reports through changedSignal, so the tests can check value
 * text, button state and the sequence of reported changes after direct events, after a pointer
 * click routed through the active page, and in the pixels of a draw.
 */
#include "lumo/gui/widgets/settingrow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lumo/gui/testpages.h"
#include "lumo/gui/testpixels.h"
#include "lumo/gui/testviews.h"

namespace {

using namespace lumo::gui;

// The glyph colour FindInk searches the renderer for.
const Rgba _TEXT = {229, 229, 255, 255};

TEST(SettingRow, StepsLeftRightAndForward) {
    // Worked from the rows: with two values, left at 0 stays 0 and right at 1 stays 1, while a
    // confirm release at 1 wraps to 0; with eleven values the release at 10 also wraps to 0.
    const struct {
        size_t selected;
        size_t count;
        e_WindowingEventType type;
        size_t expected;
    } cases[] = {
        // On / Off: two values.
        {0, 2, WINDOWING_RIGHT, 1},
        {1, 2, WINDOWING_RIGHT, 1},
        {1, 2, WINDOWING_LEFT, 0},
        {0, 2, WINDOWING_LEFT, 0},
        {0, 2, WINDOWING_CONFIRM_RELEASE, 1},
        {1, 2, WINDOWING_CONFIRM_RELEASE, 0},
        // A range, 0 … 100 % in steps of 10: eleven values.
        {8, 11, WINDOWING_RIGHT, 9},
        {10, 11, WINDOWING_RIGHT, 10},
        {0, 11, WINDOWING_LEFT, 0},
        {10, 11, WINDOWING_CONFIRM_RELEASE, 0},
        // A single value goes nowhere.
        {0, 1, WINDOWING_RIGHT, 0},
        {0, 1, WINDOWING_CONFIRM_RELEASE, 0},
        // What the panel and the root handle does not move the value.
        {1, 3, WINDOWING_UP, 1},
        {1, 3, WINDOWING_DOWN, 1},
        {1, 3, WINDOWING_CANCEL_PRESS, 1},
        {1, 3, WINDOWING_CONFIRM_PRESS, 1},
    };
    // The streamed message names the failing case, since the cases have no names.
    for (const auto& c : cases) {
        EXPECT_EQ(StepSettingValue(c.selected, c.count, c.type), c.expected)
            << c.selected << " of " << c.count << " on " << c.type;
    }
}

class SettingRowTest : public testing::Test {
protected:
    // Every row shares the label "Volume", the rectangle and the menu font; the connected slot
    // appends each reported position to changes, in order.
    std::shared_ptr<SettingRow> MakeRow(std::vector<std::string> values, size_t selected) {
        auto row = std::make_shared<SettingRow>(&fixture.game, &fixture.gui,
                                                lumo::SignedRectangle(2, 2, 176, 12), "Volume",
                                                std::move(values), selected, _MENU_FONT_ID);
        row->changedSignal.connect([this](size_t position) { changes.push_back(position); });
        return row;
    }

    WithFont fixture;
    std::vector<size_t> changes;
};

// The confirm release, which a left click delivers too, clicks the button and steps forward.
TEST_F(SettingRowTest, EventsMoveTheValueAndReportEachChange) {
    // Starts on the last value, "On" at position 1.
    auto row = MakeRow({"Off", "On"}, 1);
    int clicks = 0;
    row->clickedSignal.connect([&clicks] { ++clicks; });
    row->Focus();

    // Right on the last value does not move, and a step that stays put reports nothing.
    row->ProcessEvent(MakeWindowingEvent(WINDOWING_RIGHT));
    EXPECT_TRUE(changes.empty()) << "already at the last value";
    row->ProcessEvent(MakeWindowingEvent(WINDOWING_LEFT));
    EXPECT_EQ(row->GetValueText(), "Off");
    // The press only sets BUTTON_PRESSED; it is the release that steps the value, Off at 0 to On
    // at 1, returns the state to BUTTON_FOCUSSED and fires clickedSignal once.
    row->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_PRESS));
    EXPECT_EQ(row->GetActivityState(), BUTTON_PRESSED);
    EXPECT_EQ(row->GetValueText(), "Off") << "the press alone changes nothing";
    row->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_RELEASE));
    EXPECT_EQ(row->GetActivityState(), BUTTON_FOCUSSED);
    EXPECT_EQ(row->GetValueText(), "On");
    EXPECT_EQ(clicks, 1);
    // Position 0 comes from the left step and 1 from the release.
    EXPECT_EQ(changes, (std::vector<size_t>{0, 1}));

    // SetValues replaces the list and selection without emitting changedSignal.
    row->SetValues({"Off", "On"}, 0);
    EXPECT_EQ(row->GetSelected(), 0u);
    EXPECT_EQ(changes.size(), 2u) << "no signal for values set from outside";
}

TEST_F(SettingRowTest, ClickOnTheShownPageStepsForward) {
    auto page = fixture.factory.CreatePage(TEST_PAGE_MENU);
    fixture.gui.SetActivePage(page);
    auto row = MakeRow({"0%", "50%", "100%"}, 2);
    // The menu page's root already has a selected child; it is swapped for the row so that the
    // click reaches the row.
    page->GetRoot()->RemoveView(page->GetRoot()->GetSelectedView());
    page->GetRoot()->AddView(row);
    page->GetRoot()->Focus();
    lumo::PointerInput released;
    released.position = lumo::Coordinate(40, 14);  // context pixels over the row
    lumo::PointerInput pressed = released;
    pressed.leftPressed = true;
    // ProcessPointer takes the current state, then the previous one: the first call is the press
    // edge, the second the release edge, which steps the row forward from 2, "100%", wrapping to
    // 0, "0%".
    fixture.gui.ProcessPointer(0, pressed, released);
    fixture.gui.ProcessPointer(0, released, pressed);
    EXPECT_EQ(row->GetValueText(), "0%");
    EXPECT_EQ(changes, (std::vector<size_t>{0}));
    fixture.gui.SetActivePage(nullptr);
}

// The label at the row's left and the value at its right, in whole internal pixels.
TEST_F(SettingRowTest, DrawsTheLabelLeftAndTheValueRight) {
    auto row = MakeRow({"80%"}, 0);
    // Worked: offset (70, 30) plus the row's (2, 2) puts it at internal (72, 32); 176 wide and 12
    // high it ends at 247 and 43, and doubling gives the context ranges below.
    row->Draw(lumo::SignedCoordinate(70, 30));
    // The row covers internal 72 … 247 by 32 … 43: context 144 … 495 by 64 … 87.
    SDL_Renderer* renderer = fixture.game.GetSDLRenderer();
    // Two boxes, the left half 144 … 319 and the right half 320 … 495, each 176 by 24, so the
    // label and the value are found apart.
    const Ink label = FindInk(renderer, _TEXT, 144, 64, 176, 24);
    const Ink value = FindInk(renderer, _TEXT, 320, 64, 176, 24);
    ASSERT_TRUE(label.Found());
    ASSERT_TRUE(value.Found());
    // The label's ink starts 4 to 6 internal pixels, 8 to 12 context pixels, inside the left edge,
    // and the value's ends the same distance inside the right edge.
    EXPECT_LT(label.left, 144 + 2 * 6) << "near the left side, after the inset";
    EXPECT_GE(label.left, 144 + 2 * 4);
    EXPECT_GT(value.right, 495 - 2 * 6) << "near the right side, before the inset";
    EXPECT_LE(value.right, 495 - 2 * 4);
    EXPECT_GE(label.top, 64);
    EXPECT_LE(label.bottom, 87);
}

}  // namespace
