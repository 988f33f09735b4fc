/*
 * Tracks the pointer's position and left button, moving the position with every event and holding
 * back a quick click's release until ApplyDeferredRelease.
 */
#include "lumo/pointerinput.h"

namespace lumo {

void PointerInput::RecordMotion(const Coordinate& newPosition) {
    position = newPosition;
}

void PointerInput::RecordLeftButton(bool pressed, const Coordinate& newPosition) {
    position = newPosition;
    leftPressed = pressed;
    if (pressed) {
        // A new press cancels a pending release, so ApplyDeferredRelease cannot drop it.
        releaseDeferred = false;
    }
}

void PointerInput::DeferLeftRelease(const Coordinate& newPosition) {
    position = newPosition;
    releaseDeferred = true;
}

void PointerInput::ApplyDeferredRelease() {
    if (releaseDeferred) {
        leftPressed = false;
        releaseDeferred = false;
    }
}

}  // namespace lumo
