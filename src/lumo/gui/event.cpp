/*
 * Each event records its kind once at construction; a WindowingEvent always gives its base
 * EVENT_WINDOWING, so GetType tells a receiver to cast to it.
 */
#include "lumo/gui/event.h"

namespace lumo {
namespace gui {

Event::Event(e_EventType type) : eventType(type) {}

Event::~Event() = default;

e_EventType Event::GetType() const {
    return eventType;
}

WindowingEvent::WindowingEvent(e_WindowingEventType type)
    : Event(EVENT_WINDOWING), windowingEventType(type) {}

e_WindowingEventType WindowingEvent::GetWindowingEventType() const {
    return windowingEventType;
}

}  // namespace gui
}  // namespace lumo
