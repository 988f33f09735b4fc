#ifndef LUMO_GUI_PLAYEREVENT_H
#define LUMO_GUI_PLAYEREVENT_H

#include <memory>

#include "lumo/gui/event.h"

namespace lumo {
namespace gui {
class View;

/// The key of a subscription: which player's events of which kind.
struct PlayerEvent {
    /// playerIndex as in Game::GetInput.
    PlayerEvent(unsigned int playerIndex, e_EventType type);

    /// Same player and kind.
    bool operator==(const PlayerEvent& other) const;

    /// Player 0 is the keyboard, player n ≥ 1 controller slot n − 1.
    unsigned int playerIndex;
    /// The kind of event.
    e_EventType eventType;
};

/// One subscription. It does not keep the view alive.
struct ViewPlayerEvent {
    /// Observes view for the player's events of that kind.
    ViewPlayerEvent(std::shared_ptr<View> view, const PlayerEvent& playerEvent);

    /// Not kept alive; an expired view gets nothing.
    std::weak_ptr<View> view;
    /// Whose events of which kind.
    PlayerEvent playerEvent;
};

}  // namespace gui
}  // namespace lumo

#endif
