/*
 * Subscription keys match when both player index and event kind are equal; each subscription pairs
 * one key with a weak reference to its view.
 */
#include "lumo/gui/playerevent.h"

#include "lumo/gui/widgets/view.h"

namespace lumo {
namespace gui {

PlayerEvent::PlayerEvent(unsigned int playerIndex, e_EventType type)
    : playerIndex(playerIndex), eventType(type) {}

bool PlayerEvent::operator==(const PlayerEvent& other) const {
    return playerIndex == other.playerIndex && eventType == other.eventType;
}

ViewPlayerEvent::ViewPlayerEvent(std::shared_ptr<View> view, const PlayerEvent& playerEvent)
    : view(view), playerEvent(playerEvent) {}

}  // namespace gui
}  // namespace lumo
