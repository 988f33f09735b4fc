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
// see-through strip: the defenders' level and the session's rounds at the top right with the
// best streak below them, a banner in the middle for a while (the goal, a round's ending), a
// notice above the bottom for a while, and a hint line at the bottom. None of them takes input.
class SkirmoHud {
public:
    // game is not owned; fontId names a font registered with it.
    SkirmoHud(lumo::Game* game, unsigned int fontId);
    ~SkirmoHud();

    SkirmoHud(const SkirmoHud&) = delete;
    SkirmoHud& operator=(const SkirmoHud&) = delete;

    // Renders the tally line again only when a count changed.
    void SetTally(unsigned int won, unsigned int lost);
    // The level's name, shown left of the tally.
    void SetLevel(const std::string& label);
    // Rendered again only when it changed.
    void SetBestStreak(unsigned int bestStreak);
    // Shows text in colour (red, green, blue, 0..1) for duration_ms of running physics steps.
    void ShowBanner(const std::string& text, const std::array<float, 3>& color,
                    unsigned int duration_ms);
    // Shows text above the hint line for duration_ms of running physics steps.
    void ShowNotice(const std::string& text, unsigned int duration_ms);
    // An empty text hides the hint.
    void SetHint(const std::string& text);

    // One running physics step of step_ms: the banner's and the notice's time runs down.
    void StepPhysicsTime(unsigned int step_ms);
    // While play is paused the hint and the notice are left out.
    void Draw(bool playing = true);

    bool IsBannerShown() const;
    const std::string& GetBannerText() const;
    const std::string& GetNoticeText() const;
    const std::string& GetHint() const;
    const std::string& GetBestStreakText() const;
    const std::string& GetLevelText() const;

private:
    struct Line;
    // A line that goes after a time of play.
    struct TimedLine {
        std::unique_ptr<Line> line;
        unsigned int left_ms = 0;

        void Show(std::unique_ptr<Line> shown, unsigned int duration_ms);
        void Step(unsigned int step_ms);
    };

    static const std::string& TextOf(const std::unique_ptr<Line>& line);
    void SetText(std::unique_ptr<Line>& line, const std::string& text,
                 const std::array<float, 3>& color);
    void DrawLine(const Line& line, const lumo::SignedCoordinate& topLeft);
    lumo::SignedCoordinate CentredAt(const Line& line, int centreX, int top) const;

    lumo::Game* game;
    unsigned int fontId;
    std::unique_ptr<Line> tally;
    std::unique_ptr<Line> level;
    std::unique_ptr<Line> bestStreak;
    TimedLine banner;
    TimedLine notice;
    std::unique_ptr<Line> hint;
    unsigned int tallyWon = 0;
    unsigned int tallyLost = 0;
};

#endif
