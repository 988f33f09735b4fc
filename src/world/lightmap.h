#ifndef WORLD_LIGHTMAP_H
#define WORLD_LIGHTMAP_H

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "lumo/clippedcopy.h"
#include "lumo/coordinate.h"
#include "lumo/sdlhandles.h"
#include "lumo/sprite.h"
#include "lumo/vector2.h"

/// A light remembered for this frame's glow pass.
struct LightQueueEntry {
    /// Centre, in renderer pixels.
    lumo::Vector2 position;
    /// In renderer pixels.
    float radius = 0.0f;
    /// Red, green, blue of the light.
    std::array<float, 3> color = {0.0f, 0.0f, 0.0f};
};

/// A frame's lighting, built on the CPU: lights are stamped into a surface the size of the
/// drawing viewport divided by the divisor, which is mixed with the ambient blue and laid over the
/// viewport as a multiply; an additive glow then goes over each queued light. Viewports are in
/// renderer pixels.
class Lightmap {
public:
    /// Not owned. Loads the glow and light-stamp pictures from the resource folder; a missing one
    /// ends the process after its message. There is no surface until Resize.
    explicit Lightmap(SDL_Renderer* renderer);

    /// Makes the surface and texture for the viewport. A viewport narrower or lower than the
    /// divisor gets none, after a message, and lighting pauses until a Resize makes one.
    void Resize(const lumo::Rectangle& viewport);
    /// Drops the surface and texture; lighting pauses until the next Resize.
    void Release();
    /// False before Resize and after Release.
    bool HasSurface() const;

    /// A frame's start: no light queued, every lightmap pixel black.
    void Clear();
    /// Stamps a light into the surface and, when glow is set, queues it for the glow pass even
    /// when it lies outside the viewport.
    void Stamp(const lumo::Vector2& position, float radius, std::array<float, 3> color, bool glow,
               const lumo::Rectangle& viewport);
    /// Ambient mix, the multiply over the viewport, then the queued glows; nothing without a
    /// surface.
    void Render(const lumo::Rectangle& viewport);

    /// Null while there is no surface.
    const SDL_Surface* GetSurface() const { return surface.get(); }
    /// The lights queued for this frame's glows.
    const std::vector<LightQueueEntry>& GetQueue() const { return queue; }

private:
    void DrawGlows();

    SDL_Renderer* renderer;
    // Screen pixels per lightmap pixel, per axis.
    int divisor = 8;
    // Bits per lightmap pixel.
    int depth = 32;
    lumo::SurfacePointer surface;
    lumo::TexturePointer texture;
    lumo::SurfacePointer stampImage;
    std::unique_ptr<lumo::Sprite> glowSprite;
    // Where the glow picture shows, row by row.
    std::vector<lumo::TexelSpan> glowSpans;
    std::vector<LightQueueEntry> queue;
};

#endif
