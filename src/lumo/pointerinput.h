#ifndef LUMO_POINTERINPUT_H
#define LUMO_POINTERINPUT_H

#include "lumo/coordinate.h"

namespace lumo {

// The mouse over the window: where it is and whether its left button is down. Copied by value,
// so that a consumer can compare it with the record of the step before.
class PointerInput {
public:
    // position: context pixels.
    void RecordMotion(const Coordinate& position);
    void RecordLeftButton(bool pressed, const Coordinate& position);
    // As KeyInput::DeferSDLKeyUp: a click inside one event poll stays pressed until
    // ApplyDeferredRelease, so that one physics step sees it.
    void DeferLeftRelease(const Coordinate& position);
    void ApplyDeferredRelease();

    Coordinate position;  // context pixels
    bool leftPressed = false;

private:
    bool releaseDeferred = false;
};

}  // namespace lumo

#endif
