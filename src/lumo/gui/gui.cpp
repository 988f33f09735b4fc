/*
 * Turns each player's input into windowing events for subscribed views and holds the one active
 * page. ProcessInput and ProcessPointer compare the current and previous input states; Deliver
 * then looks up the views subscribed for that player and event kind and hands each a new
 * WindowingEvent. Pointer focus goes through the active page's root, with the pointer converted
 * from window to internal pixels by the game.
 */
#include "lumo/gui/gui.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <utility>

#include "lumo/game.h"
#include "lumo/gui/page.h"
#include "lumo/gui/pagefactory.h"
#include "lumo/gui/widgets/root.h"
#include "lumo/gui/windowinginput.h"

namespace lumo {
namespace gui {

Gui::Gui(lumo::Game* game, PageFactory* pageFactory, const GuiStyle& style)
    : pageFactory(pageFactory),
      game(game),
      style(style),
      rectangleRenderer(std::make_unique<ShadedRectangleRenderer>(game)) {
    assert(pageFactory != nullptr && "Gui needs a page factory");
    // Pages built by the factory reach this Gui through the pointer set here.
    pageFactory->SetGUI(this);
}

Gui::~Gui() {
    rectangleRenderer.reset();
    activePage.reset();
}

void Gui::Draw() {
    if (activePage) {
        activePage->Draw();
    }
}

void Gui::ProcessInput(unsigned int playerIndex, const lumo::Input& current,
                       const lumo::Input& previous) {
    e_WindowingEventType type;
    // type is read only when IsWindowingEvent reports an event.
    if (IsWindowingEvent(current, previous, type)) {
        Deliver(playerIndex, type);
    }
}

void Gui::ProcessPointer(unsigned int playerIndex, const lumo::PointerInput& current,
                         const lumo::PointerInput& previous) {
    const bool moved = current.position != previous.position;
    // Hover focuses only on a move with the button up, so dragging while pressed keeps focus on
    // the button the press began on.
    if (moved && !current.leftPressed) {
        SelectAtPointer(current);
    }
    // Only a press edge over a button counts; a press over empty space sends nothing and leaves
    // pointerConfirmPressed false, so its release is silent too.
    if (current.leftPressed && !previous.leftPressed && SelectAtPointer(current)) {
        pointerConfirmPressed = true;
        Deliver(playerIndex, WINDOWING_CONFIRM_PRESS);
    } else if (!current.leftPressed && pointerConfirmPressed) {
        pointerConfirmPressed = false;
        Deliver(playerIndex, WINDOWING_CONFIRM_RELEASE);
    }
}

bool Gui::SelectAtPointer(const lumo::PointerInput& pointer) {
    return activePage &&
           activePage->GetRoot()->SelectAt(game->ContextToInternalCoordinate(pointer.position));
}

void Gui::Deliver(unsigned int playerIndex, e_WindowingEventType type) {
    const std::vector<std::weak_ptr<View>> recipients =
        GetSubscribedViews(PlayerEvent(playerIndex, EVENT_WINDOWING));
    for (const std::weak_ptr<View>& recipient : recipients) {
        auto event = std::make_shared<WindowingEvent>(type);
        if (std::shared_ptr<View> view = recipient.lock()) {
            view->ProcessEvent(std::move(event));
        }
    }
}

void Gui::SubscribeToPlayerEvent(const ViewPlayerEvent& subscription) {
    printf("adding subscription\n");
    subscriptions.push_back(subscription);
}

void Gui::RemovePlayerEventSubscriptions(std::shared_ptr<View> view) {
    printf("removing subscription\n");
    subscriptions.erase(std::remove_if(subscriptions.begin(), subscriptions.end(),
                                       [&view](const ViewPlayerEvent& subscription) {
                                           // An expired weak_ptr locks to null, so a call with a
                                           // null view also drops every subscription whose view is
                                           // gone.
                                           return subscription.view.lock() == view;
                                       }),
                        subscriptions.end());
}

std::vector<std::weak_ptr<View>> Gui::GetSubscribedViews(const PlayerEvent& playerEvent) {
    std::vector<std::weak_ptr<View>> views;
    for (const ViewPlayerEvent& subscription : subscriptions) {
        if (subscription.playerEvent == playerEvent) {
            views.push_back(subscription.view);
        }
    }
    return views;
}

bool Gui::IsFocussed(std::shared_ptr<View> view) const {
    return activePage && activePage->GetRoot()->GetFocussedView() == view;
}

void Gui::SetActivePage(std::shared_ptr<Page> page) {
    activePage = std::move(page);
    // A page may change without input, e.g. when a game ends by itself.
    if (game != nullptr) {
        game->RequestRedraw();
    }
}

std::shared_ptr<Page> Gui::GetActivePage() const {
    return activePage;
}

const GuiStyle& Gui::GetStyle() const {
    return style;
}

ShadedRectangleRenderer* Gui::GetRectangleRenderer() const {
    return rectangleRenderer.get();
}

}  // namespace gui
}  // namespace lumo
