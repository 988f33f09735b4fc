#ifndef LUMO_GUI_EVENT_H
#define LUMO_GUI_EVENT_H

#include <cstdint>

namespace lumo {
namespace gui {

/// The kinds of GUI event; windowing events are the only kind so far.
enum e_EventType : int32_t {
    /// A WindowingEvent.
    EVENT_WINDOWING = 0,
};

/// What a player asked the GUI for: confirm, cancel or a direction.
enum e_WindowingEventType : int32_t {
    WINDOWING_CONFIRM_PRESS = 0,
    WINDOWING_CONFIRM_RELEASE = 1,
    WINDOWING_CANCEL_PRESS = 2,
    WINDOWING_UP = 3,
    WINDOWING_RIGHT = 4,
    WINDOWING_DOWN = 5,
    WINDOWING_LEFT = 6,
};

/// Travels down the view tree as std::shared_ptr<Event>; receivers cast by GetType().
class Event {
public:
    /// Of the given kind, for the subclass to fill.
    explicit Event(e_EventType type);
    /// Nothing to release.
    virtual ~Event();

    /// The kind, telling which subclass to cast to.
    e_EventType GetType() const;

protected:
    /// Set once by the constructor.
    e_EventType eventType;
};

/// A confirm, cancel or direction request of one player (EVENT_WINDOWING).
class WindowingEvent : public Event {
public:
    /// A request of the given kind.
    explicit WindowingEvent(e_WindowingEventType type);

    /// The request.
    e_WindowingEventType GetWindowingEventType() const;

protected:
    /// Set once by the constructor.
    e_WindowingEventType windowingEventType;
};

}  // namespace gui
}  // namespace lumo

#endif
