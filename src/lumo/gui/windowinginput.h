#ifndef LUMO_GUI_WINDOWINGINPUT_H
#define LUMO_GUI_WINDOWINGINPUT_H

#include "lumo/gui/event.h"
#include "lumo/input.h"

namespace lumo {
namespace gui {

/// Compares one player's input with that of the step before and finds at most one edge, tested
/// in this order: confirm press, confirm release, cancel press, right, left, down, up (a
/// direction counts when a stick component crosses 0.5 outwards). Later edges of the same step
/// are lost. Button numbers come from current; one outside the button array reads as released.
/// Returns false and leaves type untouched when there is no edge.
bool IsWindowingEvent(const lumo::Input& current, const lumo::Input& previous,
                      e_WindowingEventType& type);

}  // namespace gui
}  // namespace lumo

#endif
