/*
 * Compares two input snapshots to find at most one GUI edge, in a fixed order. The direction tests
 * read the direction vectors, so holding the stick gives an edge only on the step where a
 * component first passes the threshold.
 */
#include "lumo/gui/windowinginput.h"

namespace lumo {
namespace gui {

namespace {

// Written so that a NaN component never gives an edge.
bool CrossedAbove(float current, float previous) {
    // An edge only on the step of crossing: e.g. 0 then 1 gives one, while 1 then 1 does not.
    return current > _DIRECTION_THRESHOLD && previous <= _DIRECTION_THRESHOLD;
}

bool CrossedBelow(float current, float previous) {
    return current < -_DIRECTION_THRESHOLD && previous >= -_DIRECTION_THRESHOLD;
}

}  // namespace

bool IsWindowingEvent(const lumo::Input& current, const lumo::Input& previous,
                      e_WindowingEventType& type) {
    const unsigned int confirm = current.confirmButton;
    const lumo::Vector2& now = current.leftStickDirection;
    const lumo::Vector2& before = previous.leftStickDirection;
    if (current.WentDown(previous, confirm)) {
        type = WINDOWING_CONFIRM_PRESS;
    } else if (previous.WentDown(current, confirm)) {
        type = WINDOWING_CONFIRM_RELEASE;
    } else if (current.WentDown(previous, current.cancelButton)) {
        type = WINDOWING_CANCEL_PRESS;
    } else if (CrossedAbove(now.x, before.x)) {
        type = WINDOWING_RIGHT;
    } else if (CrossedBelow(now.x, before.x)) {
        type = WINDOWING_LEFT;
    } else if (CrossedAbove(now.y, before.y)) {
        type = WINDOWING_DOWN;
    } else if (CrossedBelow(now.y, before.y)) {
        type = WINDOWING_UP;
    } else {
        return false;
    }
    return true;
}

}  // namespace gui
}  // namespace lumo
