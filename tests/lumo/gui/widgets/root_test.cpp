/*
 * Tests Root, the container view, through RecordingRoot and RecordingView, which append one line
 * per call to a shared Log, so the order of those lines is what most tests check. An empty root
 * swallows events and is its own focussed view. A root with children forwards each event to its
 * first child without changing it, draws every child in insertion order at the root's position
 * plus the offset, and passes Focus and LoseFocus to the deepest selected view before handling
 * them itself. Removing a child keeps selectedIndex on a child that remains.
 */
#include "lumo/gui/widgets/root.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lumo/gui/testviews.h"

namespace {

using namespace lumo::gui;
using Log = std::vector<std::string>;

// With no children there is nothing to forward to: the release event and the draw leave no log
// line, GetSelectedView yields null, GetFocussedView falls back to the root itself, and only Focus
// records a line.
TEST(Root, EmptyRootIgnoresEventsAndIsItsOwnFocus) {
    Log log;
    auto root = std::make_shared<RecordingRoot>("root", &log);
    root->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_RELEASE));
    root->Draw(lumo::SignedCoordinate(0, 0));
    EXPECT_EQ(root->GetSelectedView(), nullptr);
    EXPECT_EQ(root->GetFocussedView(), root);
    root->Focus();
    EXPECT_EQ(log, (Log{"root focus"}));
}

TEST(Root, RoutesEveryEventToItsFirstChildUnchanged) {
    Log log;
    // A plain Root, not a recording one, so only the children's lines appear and each line shows
    // where an event went.
    auto root = std::make_shared<Root>(nullptr, nullptr, lumo::SignedRectangle());
    auto first = std::make_shared<RecordingView>("first", &log);
    auto second = std::make_shared<RecordingView>("second", &log);
    root->AddView(first);
    root->AddView(second);

    const auto down = MakeWindowingEvent(WINDOWING_DOWN);
    root->ProcessEvent(down);
    root->ProcessEvent(std::make_shared<Event>(_OTHER_EVENT_TYPE));
    root->ProcessEvent(MakeWindowingEvent(WINDOWING_CONFIRM_PRESS));

    // The logged numbers are the windowing types as RecordingView prints them, 5 for the down
    // event and 0 for the confirm press; the second child never gets an event.
    EXPECT_EQ(log, (Log{"first event 5", "first event other", "first event 0"}));
    EXPECT_EQ(root->GetFocussedView(), first);
    root->ProcessEvent(down);
    // The child receives the very same shared_ptr, so the root passes the event object on rather
    // than a new one.
    EXPECT_EQ(first->lastEvent, down);
}

TEST(Root, DrawsChildrenInOrderAtItsPositionPlusOffset) {
    Log log;
    auto root = std::make_shared<Root>(nullptr, nullptr, lumo::SignedRectangle(5, 7, 320, 180));
    root->AddView(std::make_shared<RecordingView>("first", &log));
    root->AddView(std::make_shared<RecordingView>("second", &log));
    // Worked: the root's (5, 7) plus the offset (1, -2) gives (6, 5), and both children are handed
    // that same point, in the order they were added.
    root->Draw(lumo::SignedCoordinate(1, -2));
    EXPECT_EQ(log, (Log{"first draw 6,5", "second draw 6,5"}));
}

TEST(Root, FocusChangesReachTheDeepestSelectedViewFirst) {
    Log log;
    auto outer = std::make_shared<RecordingRoot>("outer", &log);
    auto inner = std::make_shared<RecordingRoot>("inner", &log);
    auto leaf = std::make_shared<RecordingView>("leaf", &log);
    auto other = std::make_shared<RecordingView>("other", &log);
    inner->AddView(other);
    inner->AddView(leaf);
    // Setting selectedIndex directly makes the inner root select leaf, its second child, rather
    // than other.
    inner->selectedIndex = 1;
    outer->AddView(inner);

    // Both calls reach leaf first, then inner, then outer, and GetFocussedView follows the
    // selection chain down to leaf.
    outer->Focus();
    outer->LoseFocus();

    EXPECT_EQ(log, (Log{"leaf focus", "inner focus", "outer focus", "leaf losefocus",
                        "inner losefocus", "outer losefocus"}));
    EXPECT_EQ(outer->GetFocussedView(), leaf);
}

// One removal on a three-child root; selected and removed are indexes before the removal.
struct RemoveCase {
    std::string name;
    unsigned int selected;
    unsigned int removed;
    unsigned int selectedAfter;  // index among the children that remain
};

TEST(Root, RemoveViewKeepsTheSelectionOnAChildThatRemains) {
    // Worked: removing index 0 while 2 is selected shifts the selection to 1, so it still names
    // "c"; removing the selected child, or the last one while it is selected, falls back to 0.
    const std::vector<RemoveCase> cases = {
        {"the selected child", 1, 1, 0},
        {"a child before the selected one", 2, 0, 1},
        {"a child after the selected one", 0, 2, 0},
        {"the last child while it is selected", 2, 2, 0},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        auto root = std::make_shared<RecordingRoot>("root", &log);
        std::vector<std::shared_ptr<View>> children;
        for (const char* name : {"a", "b", "c"}) {
            children.push_back(std::make_shared<RecordingView>(name, &log));
            root->AddView(children.back());
        }
        // When the selected child itself goes there is no surviving view to compare with, so only
        // the index is checked.
        const std::shared_ptr<View> stillSelected =
            c.selected == c.removed ? nullptr : children[c.selected];
        root->selectedIndex = c.selected;

        root->RemoveView(children[c.removed]);

        EXPECT_EQ(root->selectedIndex, c.selectedAfter);
        if (stillSelected) {
            EXPECT_EQ(root->GetSelectedView(), stillSelected);
        }
    }
}

// Removing the only child brings back the empty state of the first test: no selected view, and the
// root is its own focus.
TEST(Root, RemovingTheOnlyChildLeavesAnEmptyRoot) {
    Log log;
    auto root = std::make_shared<RecordingRoot>("root", &log);
    auto child = std::make_shared<RecordingView>("child", &log);
    root->AddView(child);
    root->RemoveView(child);
    EXPECT_EQ(root->GetSelectedView(), nullptr);
    EXPECT_EQ(root->GetFocussedView(), root);
}

TEST(RootDeathTest, RemovingAViewItDoesNotHoldStops) {
    Log log;
    auto root = std::make_shared<RecordingRoot>("root", &log);
    root->AddView(std::make_shared<RecordingView>("child", &log));
    auto stranger = std::make_shared<RecordingView>("stranger", &log);
    // RemoveView of a view the root does not hold aborts through an assertion in root.cpp; the
    // pattern matches that file name and assertion text.
    EXPECT_DEATH(root->RemoveView(stranger), "root.cpp:.*Assertion .1 == 2. failed");
}

}  // namespace
