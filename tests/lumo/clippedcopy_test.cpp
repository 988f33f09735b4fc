#include "lumo/clippedcopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/softwarecanvas.h"
#include "lumo/sdlhandles.h"

// SDL's rectangles live in the global namespace, where GoogleTest looks for these.
inline bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline std::ostream& operator<<(std::ostream& out, const SDL_Rect& r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

namespace {

TEST(ClippedCopy, CutsWholeTexelsOutsideTheBounds) {
    const SDL_Rect bounds{0, 0, 100, 100};
    struct Case {
        const char* what;
        SDL_Rect source;
        SDL_Rect destination;
        SDL_Rect clippedSource;
        SDL_Rect clippedDestination;
    };
    const Case cases[] = {
        {"inside stays whole", {0, 0, 10, 10}, {5, 5, 20, 20}, {0, 0, 10, 10}, {5, 5, 20, 20}},
        // 2.5 texels of 2 px stick out on the left: two go, the half one stays.
        {"left, scale 2", {0, 0, 10, 10}, {-5, 0, 20, 20}, {2, 0, 8, 10}, {-1, 0, 16, 20}},
        {"right and bottom", {4, 8, 10, 10}, {90, 95, 20, 20}, {4, 8, 5, 3}, {90, 95, 10, 6}},
        {"both sides of a huge glow",
         {0, 0, 64, 64},
         {-1000, -1000, 2100, 2100},
         {30, 30, 4, 4},
         {-16, -16, 132, 132}},
        {"shrunk picture", {0, 0, 100, 100}, {-5, 0, 10, 10}, {50, 0, 50, 100}, {0, 0, 5, 10}},
        {"nothing visible", {0, 0, 10, 10}, {200, 0, 20, 20}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const lumo::ClippedCopy clipped = lumo::ClipCopyToBounds(c.source, c.destination, bounds);
        EXPECT_EQ(clipped.source, c.clippedSource) << c.what;
        EXPECT_EQ(clipped.destination, c.clippedDestination) << c.what;
    }
}

// A picture whose every texel has its own colour, so any shifted texel shows.
lumo::TexturePointer MakeTexelPattern(SDL_Renderer* renderer, int width, int height) {
    const lumo::SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                SDL_MapRGBA(surface->format, Uint8(x * 20), Uint8(y * 20), 128, 255);
        }
    }
    return lumo::TexturePointer(SDL_CreateTextureFromSurface(renderer, surface.get()));
}

// A copy that reaches past the target draws the same pixels as the part of a whole copy on a
// larger target.
TEST(ClippedCopy, DrawsWhatTheWholeCopyShowsThere) {
    const int offset = 40;
    SoftwareCanvas small(48, 32);
    SoftwareCanvas large(48 + 2 * offset, 32 + 2 * offset);
    small.Clear({0, 0, 0, 255});
    large.Clear({0, 0, 0, 255});
    const lumo::TexturePointer smallPattern = MakeTexelPattern(small.GetRenderer(), 12, 10);
    const lumo::TexturePointer largePattern = MakeTexelPattern(large.GetRenderer(), 12, 10);
    const SDL_Rect source{1, 1, 10, 8};
    const SDL_Rect destination{-17, -9, 30, 24};
    const SDL_Rect shifted{destination.x + offset, destination.y + offset, 30, 24};

    lumo::RenderCopyClipped(small.GetRenderer(), smallPattern.get(), source, destination);
    SDL_RenderCopy(large.GetRenderer(), largePattern.get(), &source, &shifted);

    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            ASSERT_EQ(small.ReadPixel(x, y), large.ReadPixel(x + offset, y + offset))
                << "at " << x << ", " << y;
        }
    }
}

// A picture of width × height texels, see-through except where visible(x, y) holds.
template <typename Visible>
lumo::SurfacePointer MakeAlphaPicture(int width, int height, Visible visible) {
    lumo::SurfacePointer picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = visible(x, y) ? 0x01FFFFFFu : 0x00FFFFFFu;  // alpha 1 or 0, white
        }
    }
    return picture;
}

TEST(VisibleBands, SpansRunFromTheFirstToTheLastTexelThatShows) {
    const lumo::SurfacePointer picture = MakeAlphaPicture(6, 4, [](int x, int y) {
        return (y == 1 && (x == 1 || x == 4)) || (y == 2 && x == 5) || (y == 3);
    });
    const std::vector<lumo::TexelSpan> spans = lumo::FindVisibleTexelSpans(picture.get());
    ASSERT_EQ(4u, spans.size());
    EXPECT_EQ(spans[0].first, spans[0].end);  // nothing shows
    EXPECT_EQ(1, spans[1].first);             // a gap inside a span stays in it
    EXPECT_EQ(5, spans[1].end);
    EXPECT_EQ(5, spans[2].first);
    EXPECT_EQ(6, spans[2].end);
    EXPECT_EQ(0, spans[3].first);
    EXPECT_EQ(6, spans[3].end);
}

// Every destination pixel whose texel, or a neighbour that linear filtering reads, shows lies in
// exactly one band; bands stay inside the destination and leave see-through rows out.
TEST(VisibleBands, HoldEveryPixelWhereTheCopyShowsATexel) {
    const int side = 16;
    const lumo::SurfacePointer disc = MakeAlphaPicture(
        side, side, [](int x, int y) { return std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0) < 5.0; });
    const std::vector<lumo::TexelSpan> spans = lumo::FindVisibleTexelSpans(disc.get());
    struct Case {
        SDL_Rect source;
        SDL_Rect destination;
        bool cornersLeftOut;
    };
    const Case cases[] = {
        {{0, 0, side, side}, {3, -7, 160, 160}, true},  // ten times
        {{0, 0, side, side}, {0, 0, 37, 53}, true},     // uneven factors
        {{5, 2, 9, 11}, {-4, 10, 100, 93}, false},      // the middle, as a clipped copy can be
    };
    for (const Case& c : cases) {
        const std::vector<SDL_Rect> bands =
            lumo::FindVisibleBands(spans, c.source, c.destination, 4);
        ASSERT_FALSE(bands.empty());
        long drawn = 0;
        for (int y = c.destination.y; y < c.destination.y + c.destination.h; ++y) {
            for (int x = c.destination.x; x < c.destination.x + c.destination.w; ++x) {
                const double u =
                    c.source.x + (x + 0.5 - c.destination.x) * c.source.w / c.destination.w;
                const double v =
                    c.source.y + (y + 0.5 - c.destination.y) * c.source.h / c.destination.h;
                bool shows = false;
                for (int ty = static_cast<int>(std::floor(v - 0.5));
                     ty <= static_cast<int>(std::floor(v - 0.5)) + 1; ++ty) {
                    for (int tx = static_cast<int>(std::floor(u - 0.5));
                         tx <= static_cast<int>(std::floor(u - 0.5)) + 1; ++tx) {
                        shows = shows || (ty >= 0 && ty < side && tx >= spans[ty].first &&
                                          tx < spans[ty].end);
                    }
                }
                int holding = 0;
                const SDL_Point pixel{x, y};
                for (const SDL_Rect& band : bands) {
                    holding += SDL_PointInRect(&pixel, &band) ? 1 : 0;
                }
                ASSERT_LE(holding, 1) << x << ", " << y;
                ASSERT_TRUE(!shows || holding == 1) << x << ", " << y;
                drawn += holding;
            }
        }
        if (c.cornersLeftOut) {
            EXPECT_LT(drawn, static_cast<long>(c.destination.w) * c.destination.h);
        }
    }
}

// SDL's software renderer re-scales a copy cut by its clip rectangle, so there the copy is drawn
// whole, as RenderCopyClipped draws it, and the clip rectangle is left as it was.
TEST(VisibleBands, SoftwareRendererDrawsTheWholeCopy) {
    SoftwareCanvas banded(48, 32);
    SoftwareCanvas whole(48, 32);
    banded.Clear({0, 0, 0, 255});
    whole.Clear({0, 0, 0, 255});
    const lumo::TexturePointer bandedPattern = MakeTexelPattern(banded.GetRenderer(), 12, 10);
    const lumo::TexturePointer wholePattern = MakeTexelPattern(whole.GetRenderer(), 12, 10);
    const std::vector<lumo::TexelSpan> spans(10, lumo::TexelSpan{3, 4});
    const SDL_Rect source{0, 0, 12, 10};
    const SDL_Rect destination{-5, -3, 60, 50};
    lumo::RenderCopyVisible(banded.GetRenderer(), bandedPattern.get(), spans, source, destination);
    lumo::RenderCopyClipped(whole.GetRenderer(), wholePattern.get(), source, destination);
    EXPECT_FALSE(SDL_RenderIsClipEnabled(banded.GetRenderer()));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            ASSERT_EQ(whole.ReadPixel(x, y), banded.ReadPixel(x, y)) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
