#include "lumo/clippedcopy.h"

#include <gtest/gtest.h>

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

}  // namespace
