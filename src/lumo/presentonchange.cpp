#include "lumo/presentonchange.h"

namespace lumo {

namespace {

// The step that sees an event's input, and the one that sees a release held back for a step.
const unsigned int _STEPS_SHOWING_AN_EVENT = 2;

}  // namespace

void PresentOnChange::NoteEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.repeat != 0) {
        return;
    }
    redrawRequested = true;
    stepsToShow = _STEPS_SHOWING_AN_EVENT;
}

void PresentOnChange::NotePhysicsStep() {
    if (stepsToShow > 0) {
        --stepsToShow;
        redrawRequested = true;
    }
}

void PresentOnChange::RequestRedraw() {
    redrawRequested = true;
}

bool PresentOnChange::IsFrameDue(bool animating) const {
    return animating || redrawRequested;
}

void PresentOnChange::NoteFramePresented() {
    redrawRequested = false;
}

bool PresentOnChange::IsStepAwaited() const {
    return stepsToShow > 0;
}

}  // namespace lumo
