#ifndef TESTS_COMMON_SOFTWARECANVAS_H
#define TESTS_COMMON_SOFTWARECANVAS_H

#include <SDL.h>

#include <cstdint>
#include <ostream>

// One pixel's red, green, blue and alpha bytes.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Rgba& other) const { return !(*this == other); }
};

std::ostream& operator<<(std::ostream& out, const Rgba& color);

// Starts SDL video (dummy driver unless SDL_VIDEODRIVER says otherwise) and SDL_ttf for its
// lifetime and draws through a software renderer into a 32-bit surface, so tests can read back
// exactly what a draw produced.
class SoftwareCanvas {
public:
    explicit SoftwareCanvas(int width = 64, int height = 64);
    ~SoftwareCanvas();

    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* GetRenderer() const { return renderer; }
    SDL_Surface* GetSurface() const { return surface; }

    // Fills the whole canvas with one colour, without blending.
    void Clear(const Rgba& color);

    // Red, green, blue and alpha of the pixel at column x, row y.
    Rgba ReadPixel(int x, int y) const;

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

#endif
