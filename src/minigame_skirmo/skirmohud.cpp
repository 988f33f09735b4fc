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
}  // namespace

// One rendered line of text.
struct SkirmoHud::Line {
    Line(lumo::Game* game, unsigned int fontId, const std::string& text,
         const std::array<float, 3>& color)
        : text(text), sprite(game->GetSDLRenderer()) {
        sprite.CreateText(game->GetFont(static_cast<int>(fontId)), text,
                          {color[0], color[1], color[2], 1.0f}, lumo::FILTER_NEAREST);
    }

    std::string text;
    lumo::Sprite sprite;
};

SkirmoHud::SkirmoHud(lumo::Game* game, unsigned int fontId) : game(game), fontId(fontId) {
    tally = std::make_unique<Line>(game, fontId, "Won 0  Lost 0", _TALLY_COLOR);
}

SkirmoHud::~SkirmoHud() = default;

void SkirmoHud::SetTally(unsigned int won, unsigned int lost) {
    if (won == tallyWon && lost == tallyLost) {
        return;
    }
    tallyWon = won;
    tallyLost = lost;
    tally = std::make_unique<Line>(game, fontId,
                                   "Won " + std::to_string(won) + "  Lost " + std::to_string(lost),
                                   _TALLY_COLOR);
}

void SkirmoHud::ShowBanner(const std::string& text, const std::array<float, 3>& color,
                           unsigned int duration_ms) {
    banner = std::make_unique<Line>(game, fontId, text, color);
    bannerLeft_ms = duration_ms;
}

void SkirmoHud::SetHint(const std::string& text) {
    if (text.empty()) {
        hint.reset();
    } else if (!hint || hint->text != text) {
        hint = std::make_unique<Line>(game, fontId, text, _HINT_COLOR);
    }
}

void SkirmoHud::StepPhysicsTime(unsigned int step_ms) {
    bannerLeft_ms = bannerLeft_ms > step_ms ? bannerLeft_ms - step_ms : 0;
    if (bannerLeft_ms == 0) {
        banner.reset();
    }
}

void SkirmoHud::Draw() {
    const int width = game->GetInternalSize().x;
    const int height = game->GetInternalSize().y;
    const int tallyLeft = width - _EDGE_MARGIN - static_cast<int>(tally->sprite.GetWidth());
    DrawLine(*tally, lumo::SignedCoordinate(tallyLeft, _EDGE_MARGIN));
    if (banner) {
        DrawLine(*banner, CentredAt(*banner, width / 2, _BANNER_TOP));
    }
    if (hint) {
        const int top = height - _EDGE_MARGIN - static_cast<int>(hint->sprite.GetHeight());
        DrawLine(*hint, CentredAt(*hint, width / 2, top));
    }
}

bool SkirmoHud::IsBannerShown() const {
    return banner != nullptr;
}

const std::string& SkirmoHud::GetBannerText() const {
    static const std::string none;
    return banner ? banner->text : none;
}

const std::string& SkirmoHud::GetHint() const {
    static const std::string none;
    return hint ? hint->text : none;
}

// Whole internal pixels, so that the pixel font stays crisp at every scale.
lumo::SignedCoordinate SkirmoHud::CentredAt(const Line& line, int centreX, int top) const {
    return lumo::SignedCoordinate(centreX - static_cast<int>(line.sprite.GetWidth()) / 2, top);
}

void SkirmoHud::DrawLine(const Line& line, const lumo::SignedCoordinate& topLeft) {
    const int w = static_cast<int>(line.sprite.GetWidth());
    const int h = static_cast<int>(line.sprite.GetHeight());
    const lumo::SignedRectangle strip(topLeft.x - _STRIP_PADDING, topLeft.y - _STRIP_PADDING,
                                      w + 2 * _STRIP_PADDING, h + 2 * _STRIP_PADDING);
    const lumo::Rectangle context = game->InternalToContextRectangle(strip);
    const SDL_Rect rect = lumo::ToSDLRect(context);
    SDL_Renderer* renderer = game->GetSDLRenderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, _STRIP_ALPHA);
    SDL_RenderFillRect(renderer, &rect);

    const auto ratio = static_cast<float>(game->GetContextPixelsPerInternalPixel());
    const lumo::Coordinate corner = game->InternalToContextCoordinate(topLeft);
    lumo::Spatial screen;
    screen.scale = lumo::Vector2(static_cast<float>(w) * ratio, static_cast<float>(h) * ratio);
    screen.position = lumo::Vector2(static_cast<float>(static_cast<int32_t>(corner.x)),
                                    static_cast<float>(static_cast<int32_t>(corner.y))) +
                      screen.scale * 0.5f;
    line.sprite.Draw(screen);
}
