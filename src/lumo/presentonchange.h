#ifndef LUMO_PRESENTONCHANGE_H
#define LUMO_PRESENTONCHANGE_H

#include <SDL.h>

namespace lumo {

/// Which frames of the main loop are drawn and presented while the picture stands still unless
/// something changes it, and whether the loop may sleep until the next event in between. The
/// picture may change when an event arrives (any but a key repeat, which the game ignores), in
/// the two physics steps after it (the first sees the event's input, the second a release that
/// was held back for one step), and when the game asks for a redraw. While the game animates,
/// every frame is drawn.
class PresentOnChange {
public:
    /// An event taken from SDL's queue.
    void NoteEvent(const SDL_Event& event);
    /// A physics step has run.
    void NotePhysicsStep();
    /// A change that no event caused: the current frame, or else the next one, is drawn.
    void RequestRedraw();
    /// Whether the frame now ending is drawn; animating: the picture changes by itself.
    bool IsFrameDue(bool animating) const;
    /// The frame was drawn and presented, with every change asked for so far.
    void NoteFramePresented();
    /// True while a physics step has yet to show the effect of an event: the loop may then sleep
    /// only until that step is due.
    bool IsStepAwaited() const;

private:
    bool redrawRequested = true;  // the first frame shows the picture
    unsigned int stepsToShow = 0;
};

}  // namespace lumo

#endif
