#ifndef MINIGAME_SKIRMO_SKIRMOHUD_H
#define MINIGAME_SKIRMO_SKIRMOHUD_H

#include <array>
#include <memory>
#include <string>

#include "lumo/coordinate.h"

namespace lumo {
class Game;
class Sprite;
}  // namespace lumo

// The arena's heads-up lines in the internal picture, in a pixel font, each on a dark
// see-through strip: the session's rounds at the top right, a banner in the middle for a while
// after a round ends, and a hint line at the bottom. None of them takes input.
class SkirmoHud {
public:
    // game is not owned; fontId names a font registered with it.
    SkirmoHud(lumo::Game* game, unsigned int fontId);
    ~SkirmoHud();

    SkirmoHud(const SkirmoHud&) = delete;
    SkirmoHud& operator=(const SkirmoHud&) = delete;

    // Renders the tally line again only when a count changed.
    void SetTally(unsigned int won, unsigned int lost);
    // Shows text in colour (red, green, blue, 0..1) for duration_ms of running physics steps.
    void ShowBanner(const std::string& text, const std::array<float, 3>& color,
                    unsigned int duration_ms);
    // An empty text hides the hint.
    void SetHint(const std::string& text);

    // One running physics step of step_ms: the banner's time runs down.
    void StepPhysicsTime(unsigned int step_ms);
    void Draw();

    bool IsBannerShown() const;
    const std::string& GetBannerText() const;
    const std::string& GetHint() const;

private:
    struct Line;

    void DrawLine(const Line& line, const lumo::SignedCoordinate& topLeft);
    lumo::SignedCoordinate CentredAt(const Line& line, int centreX, int top) const;

    lumo::Game* game;
    unsigned int fontId;
    std::unique_ptr<Line> tally;
    std::unique_ptr<Line> banner;
    std::unique_ptr<Line> hint;
    unsigned int tallyWon = 0;
    unsigned int tallyLost = 0;
    unsigned int bannerLeft_ms = 0;
};

#endif
