#include "lumo/animatedsprite.h"

#include <cassert>

namespace lumo {

namespace {

unsigned long long TotalDuration_ms(const std::vector<AnimatedSpriteFrame>& frames) {
    unsigned long long total_ms = 0;
    for (const AnimatedSpriteFrame& frame : frames) {
        total_ms += frame.duration_ms;
    }
    return total_ms;
}

}  // namespace

AnimatedSprite::AnimatedSprite(SDL_Renderer* renderer) : Sprite(renderer) {}

unsigned int AnimatedSprite::AddSequence(const std::vector<AnimatedSpriteFrame>& frames) {
    assert(!frames.empty());
    // Time could never run out of a loop of zero-length frames, so stepping it would hang.
    assert(TotalDuration_ms(frames) > 0);
    sequences.push_back(frames);
    return static_cast<unsigned int>(sequences.size() - 1);
}

void AnimatedSprite::SelectSequence(unsigned int index) {
    if (index == currentSequence) {
        return;
    }
    assert(index < sequences.size());
    currentSequence = index;
    currentFrame = 0;
    elapsed_ms = 0;
}

void AnimatedSprite::StepTime(unsigned int ms) {
    assert(currentSequence < sequences.size());
    const std::vector<AnimatedSpriteFrame>& sequence = sequences[currentSequence];
    elapsed_ms += ms;
    // A frame whose time is used up exactly stays until more time arrives.
    while (elapsed_ms > sequence[currentFrame].duration_ms) {
        elapsed_ms -= sequence[currentFrame].duration_ms;
        currentFrame = (currentFrame + 1) % sequence.size();
    }
    const AnimatedSpriteFrame& frame = sequence[currentFrame];
    SelectSubsprite(frame.x, frame.y);
}

}  // namespace lumo
