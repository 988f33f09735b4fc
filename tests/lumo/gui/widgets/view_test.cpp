/*
 * Tests the base View: destroying it prints "sig!" and then emits destroyedSignal, whether or not
 * a slot is connected, and a view with no children has no selected view and is its own focussed
 * view.
 */
#include "lumo/gui/widgets/view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using lumo::gui::View;

std::shared_ptr<View> MakeView() {
    return std::make_shared<View>(nullptr, nullptr, lumo::SignedRectangle(1, 2, 3, 4));
}

TEST(View, DestructionPrintsSigThenEmitsDestroyedSignal) {
    // The slot captures its line: an empty lambda stored in boost::function makes GCC 12 warn
    // about an uninitialised functor buffer.
    const char* slotLine = "slot\n";
    testing::internal::CaptureStdout();
    {
        std::shared_ptr<View> view = MakeView();
        view->destroyedSignal.connect([slotLine] { printf("%s", slotLine); });
    }
    // The slot's line follows the destructor's, so the print happens before the signal.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sig!\nslot\n");
}

TEST(View, DestructionWithoutListenersStillPrintsSig) {
    testing::internal::CaptureStdout();
    MakeView().reset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "sig!\n");
}

TEST(View, LeafIsItsOwnFocussedViewSharingItsOwnership) {
    std::shared_ptr<View> view = MakeView();
    EXPECT_EQ(view->GetSelectedView(), nullptr);
    std::shared_ptr<View> focussed = view->GetFocussedView();
    EXPECT_EQ(focussed, view);
    // A count of two, view and focussed, shows GetFocussedView hands back a pointer sharing the
    // view's ownership.
    EXPECT_EQ(view.use_count(), 2);
}

}  // namespace
