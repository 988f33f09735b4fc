#ifndef LUMO_GUI_EVENT_H
#define LUMO_GUI_EVENT_H

#include <cstdint>

namespace lumo {
namespace gui {

enum e_EventType : int32_t {
    EVENT_WINDOWING = 0,
};

enum e_WindowingEventType : int32_t {
    WINDOWING_CONFIRM_PRESS = 0,
    WINDOWING_CONFIRM_RELEASE = 1,
    WINDOWING_CANCEL_PRESS = 2,
    WINDOWING_UP = 3,
    WINDOWING_RIGHT = 4,
    WINDOWING_DOWN = 5,
    WINDOWING_LEFT = 6,
};

// Travels down the view tree as std::shared_ptr<Event>; receivers cast by GetType().
class Event {
public:
    explicit Event(e_EventType type);
    virtual ~Event();

    e_EventType GetType() const;

protected:
    e_EventType eventType;
};

class WindowingEvent : public Event {
public:
    explicit WindowingEvent(e_WindowingEventType type);

    e_WindowingEventType GetWindowingEventType() const;

protected:
    e_WindowingEventType windowingEventType;
};

}  // namespace gui
}  // namespace lumo

#endif
