#ifndef LUMO_ANIMATEDSPRITE_H
#define LUMO_ANIMATEDSPRITE_H

#include "lumo/sprite.h"

#include <vector>

namespace lumo {

/// One step of an animation: the grid cell shown and for how long.
struct AnimatedSpriteFrame {
    /// Shows grid cell (x, y) for duration_ms of physics time.
    AnimatedSpriteFrame(unsigned int x, unsigned int y, unsigned int duration_ms)
        : x(x), y(y), duration_ms(duration_ms) {}

    /// Grid column.
    unsigned int x;
    /// Grid row.
    unsigned int y;
    /// How long the cell stays, in milliseconds.
    unsigned int duration_ms;
};

/// A sprite that plays looping sequences of grid cells, advanced by elapsed time.
class AnimatedSprite : public Sprite {
public:
    /// renderer is not owned; no sequence yet.
    explicit AnimatedSprite(SDL_Renderer* renderer);

    /// Appends a copy of a non-empty sequence that lasts longer than 0 ms in total; returns its
    /// index, the id SelectSequence takes.
    unsigned int AddSequence(const std::vector<AnimatedSpriteFrame>& frames);
    /// Switches to another sequence and starts it from its first frame; selecting the sequence
    /// already playing keeps its frame and time. The cell drawn changes at the next StepTime.
    void SelectSequence(unsigned int index);
    /// Advances the current sequence by ms milliseconds, carrying a frame's excess time into the
    /// next one. Needs at least one sequence.
    void StepTime(unsigned int ms);

    /// Index of the sequence playing.
    unsigned int GetCurrentSequence() const { return currentSequence; }
    /// Position of the shown frame inside its sequence.
    unsigned int GetCurrentFrame() const { return currentFrame; }
    /// Time spent in the current frame.
    unsigned int GetElapsed_ms() const { return elapsed_ms; }

private:
    std::vector<std::vector<AnimatedSpriteFrame>> sequences;
    unsigned int currentSequence = 0;
    unsigned int currentFrame = 0;
    unsigned int elapsed_ms = 0;
};

}  // namespace lumo

#endif
