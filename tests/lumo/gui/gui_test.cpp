/*
 * Checks the Gui's event routing and page handling through its public calls. Headless builds a Gui
 * with neither game nor page for the subscription tests. There, ProcessInput turns the difference
 * between a current and a previous input into windowing events for one player's subscribers.
 * WithGame adds a TestGame, so pages can be created, drawn and replaced through TestPageFactory.
 * Output printed during a call is captured with PrintedBy and compared whole, so the exact order
 * of subscription, destruction and signal messages is part of what is tested.
 */
#include "lumo/gui/gui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/stdoutcapture.h"
#include "common/testgame.h"
#include "lumo/gui/testpages.h"
#include "lumo/gui/testpixels.h"
#include "lumo/gui/testviews.h"
#include "lumo/gui/widgets/button.h"
#include "lumo/gui/widgets/root.h"

namespace {

using namespace lumo::gui;
using Log = std::vector<std::string>;

// Only the confirm button is held. As the current input with a default previous one it is a press
// edge, logged as event 0. As the previous input with a default current one it is a release edge,
// logged as event 1.
lumo::Input ConfirmDown() {
    lumo::Input input;
    input.buttons[input.confirmButton] = true;
    return input;
}

// A Gui without a game: enough for subscriptions and delivery.
struct Headless {
    TestPageFactory factory{nullptr};
    // The factory must be declared before the Gui. Members are built in declaration order, and the
    // Gui hands itself to the factory while it is constructed, as the first test checks.
    Gui gui{nullptr, &factory, MakeMenuStyle()};
};

// Every subscription in these tests is for windowing events.
void Subscribe(Gui& gui, std::shared_ptr<View> view, unsigned int player) {
    gui.SubscribeToPlayerEvent(ViewPlayerEvent(view, PlayerEvent(player, EVENT_WINDOWING)));
}

TEST(Gui, ConstructionHandsItselfToTheFactory) {
    Headless headless;
    EXPECT_EQ(headless.factory.GetGui(), &headless.gui);
    EXPECT_EQ(headless.gui.GetActivePage(), nullptr);
    EXPECT_TRUE(headless.gui.pagePath.empty());
}

TEST(Gui, DeliversEachEventToThePlayersSubscribersInTheirOwnObjects) {
    Headless headless;
    Log log;
    auto first = std::make_shared<RecordingView>("first", &log);
    auto second = std::make_shared<RecordingView>("second", &log);
    auto otherPlayer = std::make_shared<RecordingView>("otherplayer", &log);
    Subscribe(headless.gui, first, 0);
    Subscribe(headless.gui, otherPlayer, 1);
    Subscribe(headless.gui, second, 0);

    // Equal current and previous inputs make no edge, so nothing is delivered.
    headless.gui.ProcessInput(0, lumo::Input(), lumo::Input());
    EXPECT_TRUE(log.empty()) << "no edge, no event";
    headless.gui.ProcessInput(0, ConfirmDown(), lumo::Input());

    // Player 0's subscribers get the event in the order they subscribed, and player 1's view gets
    // nothing.
    EXPECT_EQ(log, (Log{"first event 0", "second event 0"}));
    // Each subscriber receives its own event object, not one shared instance.
    EXPECT_NE(first->lastEvent, second->lastEvent);
}

TEST(Gui, SubscribingTwiceDeliversTwice) {
    Headless headless;
    Log log;
    auto view = std::make_shared<RecordingView>("view", &log);
    // Each subscription call prints one line, and a duplicate subscription is kept rather than
    // merged.
    EXPECT_EQ(PrintedBy([&] { Subscribe(headless.gui, view, 0); }), "adding subscription\n");
    Subscribe(headless.gui, view, 0);
    headless.gui.ProcessInput(0, ConfirmDown(), lumo::Input());
    EXPECT_EQ(log, (Log{"view event 0", "view event 0"}));
}

TEST(Gui, RemovingSubscriptionsDropsEveryOneOfTheViewAndPrintsOnce) {
    Headless headless;
    Log log;
    auto view = std::make_shared<RecordingView>("view", &log);
    auto kept = std::make_shared<RecordingView>("kept", &log);
    Subscribe(headless.gui, view, 0);
    Subscribe(headless.gui, kept, 0);
    Subscribe(headless.gui, view, 1);
    Subscribe(headless.gui, view, 0);

    // One call drops all three of the view's subscriptions, for both players, and prints a single
    // line.
    EXPECT_EQ(PrintedBy([&] { headless.gui.RemovePlayerEventSubscriptions(view); }),
              "removing subscription\n");
    // A second call with nothing left to remove still prints the line.
    EXPECT_EQ(PrintedBy([&] { headless.gui.RemovePlayerEventSubscriptions(view); }),
              "removing subscription\n");

    headless.gui.ProcessInput(0, ConfirmDown(), lumo::Input());
    headless.gui.ProcessInput(1, ConfirmDown(), lumo::Input());
    EXPECT_EQ(log, (Log{"kept event 0"}));
}

TEST(Gui, SkipsSubscribersThatNoLongerExist) {
    Headless headless;
    Log log;
    auto gone = std::make_shared<RecordingView>("gone", &log);
    auto alive = std::make_shared<RecordingView>("alive", &log);
    Subscribe(headless.gui, gone, 0);
    Subscribe(headless.gui, alive, 0);
    // This drops the test's only pointer to the view. The expected log shows the gone view gets
    // nothing while the other still does.
    gone.reset();
    headless.gui.ProcessInput(0, ConfirmDown(), lumo::Input());
    EXPECT_EQ(log, (Log{"alive event 0"}));
}

TEST(Gui, NothingIsFocussedWithoutAPage) {
    Headless headless;
    Log log;
    auto view = std::make_shared<RecordingView>("view", &log);
    EXPECT_FALSE(headless.gui.IsFocussed(view));
    // A null view is never reported as focussed either.
    EXPECT_FALSE(headless.gui.IsFocussed(nullptr));
}

// A click whose first slot drops the only owner of the tree that holds the button and
// subscribes a newcomer, as a menu page does when it replaces itself, while another view is
// subscribed after the clicked tree.
TEST(Gui, ClickMayReleaseTheClickedTreeDuringDelivery) {
    Headless headless;
    Log log;
    auto root = std::make_shared<Root>(nullptr, &headless.gui, lumo::SignedRectangle());
    auto button = std::make_shared<Button>(nullptr, &headless.gui, lumo::SignedRectangle());
    root->AddView(button);
    root->Focus();
    Subscribe(headless.gui, root, 0);
    auto later = std::make_shared<RecordingView>("later", &log);
    Subscribe(headless.gui, later, 0);
    auto newcomer = std::make_shared<RecordingView>("newcomer", &log);
    // Once the test drops its own pointer below, this weak pointer is the only way left to observe
    // the button.
    std::weak_ptr<Button> watchedButton = button;
    // In order, the first slot subscribes the newcomer, removes the root's subscriptions and drops
    // the test's pointer to the root.
    button->clickedSignal.connect([&] {
        Subscribe(headless.gui, newcomer, 0);
        headless.gui.RemovePlayerEventSubscriptions(root);
        root.reset();
        printf("first slot done\n");
    });
    button->clickedSignal.connect(
        [&] { printf("second slot sees the button: %d\n", watchedButton.expired() ? 0 : 1); });
    // From here, the root's children are the only owner of the button that the test set up.
    button.reset();

    // Confirm was held before and is released now. That release edge is turned into a click by the
    // focussed button.
    const std::string printed =
        PrintedBy([&] { headless.gui.ProcessInput(0, lumo::Input(), ConfirmDown()); });

    // The button is still alive while the second slot runs and is gone once ProcessInput returns.
    // So the click completes even though its tree was released inside the first slot.
    EXPECT_EQ(printed,
              "adding subscription\nremoving subscription\nfirst slot done\n"
              "second slot sees the button: 1\nsig!\nsig!\n");
    EXPECT_TRUE(watchedButton.expired());
    EXPECT_EQ(log, (Log{"later event 1"}))
        << "later subscribers still get it; one subscribed during delivery does not";
}

// A game object with the menus' internal resolution at 2 context pixels per internal pixel.
struct WithGame {
    // 320 × 180 internal pixels. The renderer test asserts this gives a ratio of 2 on a TestGame.
    WithGame() { game.SetInternalResolution(320, 180); }

    TestGame game;
    TestPageFactory factory{&game};
    Gui gui{&game, &factory, MakeMenuStyle()};
};

TEST(Gui, ClickThatReplacesThePagePrintsTheLifeCycleInOrder) {
    WithGame fixture;
    fixture.gui.SetActivePage(fixture.factory.CreatePage(TEST_PAGE_MENU));
    TestPlayer player(fixture.gui);
    // Confirm is pressed now, so the next step is the release that clicks the menu's focussed
    // first button.
    player.Step(true);

    const std::string printed = PrintedBy([&] { player.Step(false); });

    // The settings page is built and subscribed before the menu it replaces is destroyed. The
    // menu's destructor runs inside SetActivePage, between "x" and "y".
    EXPECT_EQ(printed,
              "x\nadding subscription\nend of test page rip!\nremoving subscription\n"
              "resetting root..\ny\nsig!\nsig!\nsig!\nsig!\nsig!\n");
    auto settings = std::dynamic_pointer_cast<TestSettingsPage>(fixture.gui.GetActivePage());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(fixture.gui.IsFocussed(settings->GetButton(0)));
    // The new page arrives with its first button focussed, without any further input.
    EXPECT_EQ(settings->GetButton(0)->GetActivityState(), BUTTON_FOCUSSED);
}

TEST(Gui, IsFocussedNamesTheActivePagesFocussedButton) {
    WithGame fixture;
    fixture.gui.SetActivePage(fixture.factory.CreatePage(TEST_PAGE_MENU));
    auto menu = std::static_pointer_cast<TestMenuPage>(fixture.gui.GetActivePage());
    TestPlayer player(fixture.gui);
    // Down moves the panel's selection, and the focus with it, to the second button.
    player.Down();
    EXPECT_FALSE(fixture.gui.IsFocussed(menu->GetButton(0)));
    EXPECT_TRUE(fixture.gui.IsFocussed(menu->GetButton(1)));
    // IsFocussed names only the leaf at the end of the focus chain, not the root that holds it.
    EXPECT_FALSE(fixture.gui.IsFocussed(menu->GetRoot()));
}

// The menu's panel covers context (140, 60) to (499, 299); its buttons start at (144, 64) and
// are 34 context pixels high, 2 apart.
TEST(Gui, DrawsTheActivePagePanelFirst) {
    WithGame fixture;
    SDL_Renderer* renderer = fixture.game.GetSDLRenderer();
    ClearToBlack(renderer);
    fixture.gui.Draw();
    // With no active page, Draw leaves the cleared renderer untouched.
    EXPECT_EQ(ReadRendererPixel(renderer, 300, 80), Rgba({0, 0, 0, 255})) << "no page, nothing";

    fixture.gui.SetActivePage(fixture.factory.CreatePage(TEST_PAGE_MENU));
    fixture.gui.Draw();

    EXPECT_EQ(ReadRendererPixel(renderer, 140, 60), Rgba({127, 140, 153, 255})) << "panel edge";
    EXPECT_EQ(ReadRendererPixel(renderer, 300, 280), Rgba({51, 63, 76, 255})) << "panel";
    // The first button spans context y 64 to 97 (64 + 34 − 1), so y 80 lies inside it. The second
    // starts at 64 + 34 + 2 = 100 and covers y 116. Rows 98 and 99 are the gap where the panel
    // shows.
    EXPECT_EQ(ReadRendererPixel(renderer, 300, 80), Rgba({102, 153, 204, 255}))
        << "focussed first button";
    EXPECT_EQ(ReadRendererPixel(renderer, 300, 116), Rgba({102, 114, 127, 255}))
        << "idle second button";
    EXPECT_EQ(ReadRendererPixel(renderer, 300, 99), Rgba({51, 63, 76, 255}))
        << "panel between the buttons";
    // One pixel left of the panel's corner stays black.
    EXPECT_EQ(ReadRendererPixel(renderer, 139, 60), Rgba({0, 0, 0, 255}));
}

TEST(Gui, DestructionReleasesThePageWhileItsSubscriptionsExist) {
    // The fixture is held by pointer so the test can destroy all of it inside PrintedBy.
    auto fixture = std::make_unique<WithGame>();
    fixture->gui.SetActivePage(fixture->factory.CreatePage(TEST_PAGE_MENU));
    // The Gui is the fixture's last member, so it is destroyed first, taking the active page with
    // it.
    const std::string printed = PrintedBy([&] { fixture.reset(); });
    // rfind at position 0 is a prefix check. The output must start with the page's destruction,
    // during which it still removes its subscriptions from the Gui.
    EXPECT_EQ(printed.rfind("end of test page rip!\nremoving subscription\nresetting root..\n", 0),
              0u)
        << printed;
}

}  // namespace
