#ifndef LUMO_GUI_PLAYEREVENT_H
#define LUMO_GUI_PLAYEREVENT_H

#include <memory>

#include "lumo/gui/event.h"

namespace lumo {
namespace gui {
class View;

// The key of a subscription: which player's events of which kind.
struct PlayerEvent {
    PlayerEvent(unsigned int playerIndex, e_EventType type);

    bool operator==(const PlayerEvent& other) const;

    unsigned int playerIndex;
    e_EventType eventType;
};

// One subscription. It does not keep the view alive.
struct ViewPlayerEvent {
    ViewPlayerEvent(std::shared_ptr<View> view, const PlayerEvent& playerEvent);

    std::weak_ptr<View> view;
    PlayerEvent playerEvent;
};

}  // namespace gui
}  // namespace lumo

#endif
