#ifndef WORLD_LIGHTMATH_H
#define WORLD_LIGHTMATH_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "lumo/coordinate.h"
#include "lumo/vector2.h"

// The pixel arithmetic of the lightmap pass, free of SDL. Lightmap pixels are 4 bytes in memory
// order blue, green, red, unused.

/// Lightmap width and height for a viewport: each side divided by the divisor, rounding down, so
/// a viewport narrower or lower than the divisor gives a zero side.
lumo::Coordinate GetLightmapSize(const lumo::Rectangle& viewport, int divisor);

/// Colour modulation of the light stamp: each channel x 255 x 1.5, truncated, within 0..255.
std::array<uint8_t, 3> GetStampColorModulation(const std::array<float, 3>& color);

/// Where a light stamps into the lightmap, in lightmap pixels; may lie partly or wholly outside
/// it. The position is the light's centre in renderer pixels, the radius in renderer pixels.
lumo::SignedRectangle GetLightStampRectangle(const lumo::Vector2& position, float radius,
                                             const lumo::Rectangle& viewport, int divisor);

/// False when the stamp rectangle cannot touch a lightmap of that size.
bool IsStampOnLightmap(const lumo::SignedRectangle& stamp, int lightmapWidth, int lightmapHeight);

/// Mixes the ambient blue into every pixel, the more the darker the pixel: black becomes red 12,
/// green 31, blue 51; white stays white. The unused byte is left alone.
void ApplyAmbientMix(uint8_t* pixels, std::size_t pixelCount);

/// The glow square over a light, in renderer pixels.
lumo::SignedRectangle GetGlowRectangle(const lumo::Vector2& position, float radius);

/// Colour modulation of the glow: a light's colour lifted, darkened by a per-channel curve and
/// scaled to 0..255, so weak channels vanish and white stays white.
std::array<uint8_t, 3> GetGlowColorModulation(const std::array<float, 3>& color);

#endif
