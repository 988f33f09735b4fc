#ifndef LUMO_POINTERINPUT_H
#define LUMO_POINTERINPUT_H

#include "lumo/coordinate.h"

namespace lumo {

/// The mouse over the window: where it is and whether its left button is down. Copied by value;
/// the game object keeps it as it was when last taken (Game::TakePointerInput).
class PointerInput {
public:
    /// position: context pixels.
    void RecordMotion(const Coordinate& position);
    /// position: context pixels, where the press or release happened.
    void RecordLeftButton(bool pressed, const Coordinate& position);
    /// As KeyInput::DeferSDLKeyUp: a click inside one event poll stays pressed until
    /// ApplyDeferredRelease, so that one physics step sees it.
    void DeferLeftRelease(const Coordinate& position);
    /// Lets go of a click held back by DeferLeftRelease.
    void ApplyDeferredRelease();

    Coordinate position;  ///< context pixels
    /// True while the left button is down.
    bool leftPressed = false;

private:
    bool releaseDeferred = false;
};

}  // namespace lumo

#endif
