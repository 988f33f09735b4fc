/*
 * Checks the Panel's selection and layout. A panel keeps one selected child and moves the
 * selection on up and down. It passes every other event to the selected child, follows focus
 * changes into it, and stacks its children vertically using the Gui style. TestPanel logs its own
 * focus hooks into the same log as its RecordingView children, so one log shows the order in which
 * panel and children are told.
 */
#include "lumo/gui/widgets/panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lumo/gui/gui.h"
#include "lumo/gui/testpages.h"
#include "lumo/gui/testviews.h"
#include "lumo/gui/widgets/button.h"
#include "lumo/gui/widgets/root.h"

namespace {

using namespace lumo::gui;
using Log = std::vector<std::string>;

// Logs its own focus calls and lets a test reach its selection and wrap-around.
class TestPanel : public Panel {
public:
    // The gui is needed only where the panel reads the style, as in the layout test.
    TestPanel(Log* log, Gui* gui = nullptr)
        : Panel(nullptr, gui, lumo::SignedRectangle(70, 30, 180, 120)), log(log) {}

    // This logs before the base hook runs, yet the expected logs put the child's focus first. So
    // the child is focussed before this hook is called.
    void OnFocus() override {
        log->push_back("panel focus");
        Panel::OnFocus();
    }
    void OnLoseFocus() override {
        log->push_back("panel losefocus");
        Panel::OnLoseFocus();
    }

    using Panel::selectedIndex;
    using Panel::wrapAround;

private:
    Log* log;
};

std::shared_ptr<TestPanel> MakePanelOfThree(Log* log) {
    auto panel = std::make_shared<TestPanel>(log);
    for (const char* name : {"a", "b", "c"}) {
        panel->AddView(std::make_shared<RecordingView>(name, log));
    }
    return panel;
}

TEST(Panel, EmptyPanelIgnoresEventsAndIsItsOwnFocus) {
    Log log;
    auto panel = std::make_shared<TestPanel>(&log);
    for (e_WindowingEventType type : {WINDOWING_UP, WINDOWING_DOWN, WINDOWING_CONFIRM_PRESS}) {
        panel->ProcessEvent(MakeWindowingEvent(type));
    }
    // Without children there is no selection, and the panel counts as its own focussed view.
    EXPECT_EQ(panel->GetSelectedView(), nullptr);
    EXPECT_EQ(panel->GetFocussedView(), panel);
    panel->Focus();
    // Focus still runs the panel's own hook.
    EXPECT_EQ(log, (Log{"panel focus"}));
}

struct MoveCase {
    std::string name;
    bool wrapAround;
    unsigned int selected;
    e_WindowingEventType move;
    unsigned int selectedAfter;
    Log log;
};

TEST(Panel, UpAndDownMoveTheSelectionAndWrapAround) {
    // Without wrap-around, a move past either end keeps the selection, but the child still loses
    // the focus and gets it back.
    const std::vector<MoveCase> cases = {
        {"down", true, 0, WINDOWING_DOWN, 1, {"a losefocus", "b focus"}},
        {"up", true, 1, WINDOWING_UP, 0, {"b losefocus", "a focus"}},
        {"up from the first wraps", true, 0, WINDOWING_UP, 2, {"a losefocus", "c focus"}},
        {"down from the last wraps", true, 2, WINDOWING_DOWN, 0, {"c losefocus", "a focus"}},
        {"up from the first without wrap", false, 0, WINDOWING_UP, 0, {"a losefocus", "a focus"}},
        {"down from the last without wrap",
         false,
         2,
         WINDOWING_DOWN,
         2,
         {"c losefocus", "c focus"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        auto panel = MakePanelOfThree(&log);
        // Set directly through the exposed members, so each case starts from its own selection.
        panel->wrapAround = c.wrapAround;
        panel->selectedIndex = c.selected;

        panel->ProcessEvent(MakeWindowingEvent(c.move));

        EXPECT_EQ(panel->selectedIndex, c.selectedAfter);
        EXPECT_EQ(log, c.log) << "up and down must not reach the children as events";
    }
}

TEST(Panel, PassesOtherEventsToTheSelectedChildUnchanged) {
    Log log;
    auto panel = MakePanelOfThree(&log);
    panel->selectedIndex = 1;
    for (e_WindowingEventType type : {WINDOWING_LEFT, WINDOWING_RIGHT, WINDOWING_CONFIRM_PRESS,
                                      WINDOWING_CONFIRM_RELEASE, WINDOWING_CANCEL_PRESS}) {
        panel->ProcessEvent(MakeWindowingEvent(type));
    }
    const auto other = std::make_shared<Event>(_OTHER_EVENT_TYPE);
    panel->ProcessEvent(other);
    // The loop order ties the logged numbers to the types: left 6, right 4, confirm press 0,
    // confirm release 1, cancel press 2. An event of unknown type is forwarded as well.
    EXPECT_EQ(log, (Log{"b event 6", "b event 4", "b event 0", "b event 1", "b event 2",
                        "b event other"}));
    // The child gets the very event object the panel was given.
    EXPECT_EQ(std::static_pointer_cast<RecordingView>(panel->GetSelectedView())->lastEvent, other);
}

TEST(Panel, LosingTheFocusReturnsToTheFirstChildAfterTellingTheSelectedOne) {
    Log log;
    auto panel = MakePanelOfThree(&log);
    panel->selectedIndex = 2;
    panel->LoseFocus();
    // Losing the focus resets the selection to the first child.
    EXPECT_EQ(panel->selectedIndex, 0u);
    panel->Focus();
    // The selected child loses focus before the panel's hook runs. On Focus, the first child gains
    // it before the panel's hook.
    EXPECT_EQ(log, (Log{"c losefocus", "panel losefocus", "a focus", "panel focus"}));
}

TEST(Panel, RootFocusReachesTheButtonSelectedInItsPanel) {
    Log log;
    auto root = std::make_shared<Root>(nullptr, nullptr, lumo::SignedRectangle(0, 0, 320, 180));
    auto panel = std::make_shared<TestPanel>(&log);
    std::vector<std::shared_ptr<Button>> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons.push_back(
            std::make_shared<Button>(nullptr, nullptr, lumo::SignedRectangle(0, 0, 176, 17)));
        panel->AddView(buttons.back());
    }
    root->AddView(panel);
    // Root focus passes through the panel to its selected first button.
    root->Focus();
    EXPECT_EQ(root->GetFocussedView(), buttons[0]);

    // Given to the root, the move still reaches the panel, which moves the focus to the second
    // button.
    root->ProcessEvent(MakeWindowingEvent(WINDOWING_DOWN));

    EXPECT_EQ(root->GetFocussedView(), buttons[1]);
    EXPECT_EQ(buttons[0]->GetActivityState(), BUTTON_IDLE);
    EXPECT_EQ(buttons[1]->GetActivityState(), BUTTON_FOCUSSED);
}

struct LayoutCase {
    std::string name;
    int32_t margin;
    int32_t spacing;
    std::vector<int32_t> heights;
    std::vector<lumo::SignedCoordinate> positions;
};

TEST(Panel, LayoutVerticallyStacksChildrenWithTheStyle) {
    // Each child's x is the margin. The first y is the margin, and each later y adds the previous
    // height and the spacing. Margin 3, spacing 4 and heights 10, 0, 5 give y 3, then 3 + 10 + 4 =
    // 17, then 17 + 0 + 4 = 21. With heights of 100, the second child starts at 2 + 100 + 1 = 103
    // and ends at 203, past the 120-high panel, and is not clipped.
    const std::vector<LayoutCase> cases = {
        {"menu buttons", 2, 1, {17, 17, 17}, {{2, 2}, {2, 20}, {2, 38}}},
        {"mixed heights", 3, 4, {10, 0, 5}, {{3, 3}, {3, 17}, {3, 21}}},
        {"past the bottom edge", 2, 1, {100, 100}, {{2, 2}, {2, 103}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GuiStyle style;
        style.margin = c.margin;
        style.spacing = c.spacing;
        // The factory needs no game here; the Gui exists only to carry the style.
        TestPageFactory factory(nullptr);
        Gui gui(nullptr, &factory, style);
        Log log;
        auto panel = std::make_shared<TestPanel>(&log, &gui);
        std::vector<std::shared_ptr<View>> children;
        for (int32_t height : c.heights) {
            // The starting position (50, 60) is overwritten by the layout.
            children.push_back(std::make_shared<RecordingView>(
                "child", &log, lumo::SignedRectangle(50, 60, 176, height)));
            panel->AddView(children.back());
        }

        panel->LayoutVertically();

        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->GetPosition(), c.positions[i]) << "child " << i;
            // Sizes are kept; only positions change.
            EXPECT_EQ(children[i]->GetSize(), lumo::SignedCoordinate(176, c.heights[i]));
        }
        // The panel keeps its own size whatever its children need.
        EXPECT_EQ(panel->GetSize(), lumo::SignedCoordinate(180, 120));
    }
}

}  // namespace
