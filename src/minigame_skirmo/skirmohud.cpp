/*
 * Draws the minigame's heads-up text over the internal picture. Each Line holds its text and a
 * sprite rendered once from the font. Setters build a new Line only when the content changes, and
 * an empty text removes the line. The banner and the notice are TimedLines that count down in
 * StepPhysicsTime and drop their Line at zero. Draw places each line in internal pixels, fills a
 * translucent black strip behind it, and maps both to context pixels through the game. The getters
 * return the shown text, or one shared empty string when a line is absent.
 */
#include "minigame_skirmo/skirmohud.h"

#include <SDL.h>

#include <string>

#include "lumo/game.h"
#include "lumo/sdlrect.h"
#include "lumo/sprite.h"

namespace {
const std::array<float, 3> _TALLY_COLOR = {0.9f, 0.9f, 1.0f};
const std::array<float, 3> _HINT_COLOR = {0.85f, 0.9f, 0.95f};
const Uint8 _STRIP_ALPHA = 150;
const int _STRIP_PADDING = 2;  // internal pixels around the text
const int _EDGE_MARGIN = 4;    // internal pixels from the picture's edge
const int _BANNER_TOP = 56;    // internal pixels
const int _LINE_SPACING = 14;  // internal pixels from one strip's top to the next one's
const int _LINE_GAP = 6;       // internal pixels between strips side by side
}  // namespace

// One rendered line of text.
struct SkirmoHud::Line {
    // Renders the text once, opaque and with nearest filtering, on the game's SDL renderer.
    // Changing a line means building a new Line.
    Line(lumo::Game* game, unsigned int fontId, const std::string& text,
         const std::array<float, 3>& color)
        : text(text), sprite(game->GetSDLRenderer()) {
        sprite.CreateText(game->GetFont(static_cast<int>(fontId)), text,
                          {color[0], color[1], color[2], 1.0f}, lumo::FILTER_NEAREST);
    }

    int GetWidth() const { return static_cast<int>(sprite.GetWidth()); }
    int GetHeight() const { return static_cast<int>(sprite.GetHeight()); }

    std::string text;
    lumo::Sprite sprite;
};

// Showing replaces any line still up and restarts its time.
void SkirmoHud::TimedLine::Show(std::unique_ptr<Line> shown, unsigned int duration_ms) {
    line = std::move(shown);
    left_ms = duration_ms;
}

void SkirmoHud::TimedLine::Step(unsigned int step_ms) {
    // Saturates instead of wrapping the unsigned count. For example, 100 ms left with a 160 ms
    // step gives 0, and the line is dropped. A duration of 0 keeps the line only until the next
    // step.
    left_ms = left_ms > step_ms ? left_ms - step_ms : 0;
    if (left_ms == 0) {
        line.reset();
    }
}

SkirmoHud::SkirmoHud(lumo::Game* game, unsigned int fontId) : game(game), fontId(fontId) {
    // The tally exists from the start, because Draw dereferences it unconditionally and takes both
    // its width and the hint row's height from it.
    tally = std::make_unique<Line>(game, fontId, "Won 0  Lost 0", _TALLY_COLOR);
}

SkirmoHud::~SkirmoHud() = default;

void SkirmoHud::SetTally(unsigned int won, unsigned int lost) {
    // The counts start at 0, matching the initial text, so SetTally(0, 0) renders nothing new.
    if (won == tallyWon && lost == tallyLost) {
        return;
    }
    tallyWon = won;
    tallyLost = lost;
    tally = std::make_unique<Line>(game, fontId,
                                   "Won " + std::to_string(won) + "  Lost " + std::to_string(lost),
                                   _TALLY_COLOR);
}

void SkirmoHud::SetLevel(const std::string& label) {
    SetText(level, label, _TALLY_COLOR);
}

void SkirmoHud::SetBestStreak(unsigned int streak) {
    // This text is never empty, so SetText re-renders it only when the number changes and never
    // removes it.
    SetText(bestStreak, "Best streak " + std::to_string(streak), _TALLY_COLOR);
}

void SkirmoHud::ShowBanner(const std::string& text, const std::array<float, 3>& color,
                           unsigned int duration_ms) {
    // A banner is rendered again on every call, even when its text is the same.
    banner.Show(std::make_unique<Line>(game, fontId, text, color), duration_ms);
}

void SkirmoHud::ShowNotice(const std::string& text, unsigned int duration_ms) {
    notice.Show(std::make_unique<Line>(game, fontId, text, _HINT_COLOR), duration_ms);
}

void SkirmoHud::SetHint(const std::string& text) {
    SetText(hint, text, _HINT_COLOR);
}

// Text sprites are made only when the text changes; an empty text removes the line.
void SkirmoHud::SetText(std::unique_ptr<Line>& line, const std::string& text,
                        const std::array<float, 3>& color) {
    if (text.empty()) {
        line.reset();
    } else if (!line || line->text != text) {
        line = std::make_unique<Line>(game, fontId, text, color);
    }
}

void SkirmoHud::StepPhysicsTime(unsigned int step_ms) {
    // Only the timed lines count down; the tally, level, streak and hint stay until they are
    // replaced.
    banner.Step(step_ms);
    notice.Step(step_ms);
}

void SkirmoHud::Draw(bool playing) {
    const int width = game->GetInternalSize().x;
    const int height = game->GetInternalSize().y;
    // Right-aligned. With a width of 320 and a tally 80 wide, left is 320 − 4 − 80 = 236. A level
    // 40 wide then starts at 236 − 6 − 40 = 190.
    const int tallyLeft = width - _EDGE_MARGIN - tally->GetWidth();
    DrawLine(*tally, lumo::SignedCoordinate(tallyLeft, _EDGE_MARGIN));
    if (level) {
        const int levelLeft = tallyLeft - _LINE_GAP - level->GetWidth();
        DrawLine(*level, lumo::SignedCoordinate(levelLeft, _EDGE_MARGIN));
    }
    if (bestStreak) {
        const int left = width - _EDGE_MARGIN - bestStreak->GetWidth();
        // Right-aligned on its own, one line spacing below the tally, at y = 4 + 14 = 18.
        DrawLine(*bestStreak, lumo::SignedCoordinate(left, _EDGE_MARGIN + _LINE_SPACING));
    }
    if (banner.line) {
        DrawLine(*banner.line, CentredAt(*banner.line, width / 2, _BANNER_TOP));
    }
    // The banner and the top lines are drawn even while paused.
    if (!playing) {
        return;
    }
    // The tally's height stands for the height of every line. With a height of 240 and a tally 10
    // high, the hint sits at 226 and the notice at 212.
    const int hintTop = height - _EDGE_MARGIN - tally->GetHeight();
    if (notice.line) {
        DrawLine(*notice.line, CentredAt(*notice.line, width / 2, hintTop - _LINE_SPACING));
    }
    if (hint) {
        DrawLine(*hint, CentredAt(*hint, width / 2, hintTop));
    }
}

bool SkirmoHud::IsBannerShown() const {
    return banner.line != nullptr;
}

const std::string& SkirmoHud::GetBannerText() const {
    return TextOf(banner.line);
}

const std::string& SkirmoHud::GetNoticeText() const {
    return TextOf(notice.line);
}

const std::string& SkirmoHud::GetHint() const {
    return TextOf(hint);
}

const std::string& SkirmoHud::GetBestStreakText() const {
    return TextOf(bestStreak);
}

const std::string& SkirmoHud::GetLevelText() const {
    return TextOf(level);
}

const std::string& SkirmoHud::TextOf(const std::unique_ptr<Line>& line) {
    // A static so that the returned reference stays valid after a line is reset.
    static const std::string none;
    return line ? line->text : none;
}

// Whole internal pixels, so that the pixel font stays crisp at every scale.
lumo::SignedCoordinate SkirmoHud::CentredAt(const Line& line, int centreX, int top) const {
    return lumo::SignedCoordinate(centreX - line.GetWidth() / 2, top);
}

void SkirmoHud::DrawLine(const Line& line, const lumo::SignedCoordinate& topLeft) {
    const int w = line.GetWidth();
    const int h = line.GetHeight();
    // The strip reaches 2 internal pixels past the text on every side.
    const lumo::SignedRectangle strip(topLeft.x - _STRIP_PADDING, topLeft.y - _STRIP_PADDING,
                                      w + 2 * _STRIP_PADDING, h + 2 * _STRIP_PADDING);
    const lumo::Rectangle context = game->InternalToContextRectangle(strip);
    const SDL_Rect rect = lumo::ToSDLRect(context);
    SDL_Renderer* renderer = game->GetSDLRenderer();
    // Blending must be on for the alpha of 150 to make the strip see-through.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, _STRIP_ALPHA);
    SDL_RenderFillRect(renderer, &rect);

    const auto ratio = static_cast<float>(game->GetContextPixelsPerInternalPixel());
    const lumo::Coordinate corner = game->InternalToContextCoordinate(topLeft);
    lumo::Spatial screen;
    // The sprite's position is its centre, hence the half scale added. The corner is truncated to
    // a whole context pixel first.
    screen.scale = lumo::Vector2(static_cast<float>(w) * ratio, static_cast<float>(h) * ratio);
    screen.position = lumo::Vector2(static_cast<float>(static_cast<int32_t>(corner.x)),
                                    static_cast<float>(static_cast<int32_t>(corner.y))) +
                      screen.scale * 0.5f;
    line.sprite.Draw(screen);
}
