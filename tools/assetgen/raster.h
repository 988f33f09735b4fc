#pragma once

#include <string>
#include <vector>

namespace assetgen {

// A colour with straight (not premultiplied) alpha, every channel from 0 to 1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

float Clamp01(float value);
float Lerp(float from, float to, float t);
// Hermite ease from 0 at edge0 to 1 at edge1; edge0 may be above edge1 for a falling edge.
float SmoothStep(float edge0, float edge1, float value);
Rgba Mix(const Rgba& from, const Rgba& to, float t);
Rgba Scaled(const Rgba& color, float factor);

// A picture in floating-point colours; pixel (0, 0) is the top-left one.
class Canvas {
public:
    Canvas(int width, int height);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    const Rgba& At(int x, int y) const;
    void Set(int x, int y, const Rgba& color);

    // Writes an 8-bit RGBA PNG file; prints a message naming the path and returns false on failure.
    bool SavePng(const std::string& path) const;

private:
    int width;
    int height;
    std::vector<Rgba> pixels;
};

}  // namespace assetgen
