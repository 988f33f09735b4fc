#ifndef WORLD_RENDERSYSTEM_H
#define WORLD_RENDERSYSTEM_H

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "lumo/sdlhandles.h"
#include "lumo/sprite.h"
#include "lumo/vector2.h"
#include "world/components.h"
#include "world/lightmap.h"
#include "world/physicssystem.h"
#include "world/system.h"

namespace lumo {
class Game;
}
class Entity;
class Stage;

/// Draws the stage once per frame: shadows and sprites in isometric back-to-front order through
/// the last camera entity, then darkens and tints the viewport with a lightmap built on the CPU,
/// adds glows over the lights and draws the markers on top, unlit and kept inside the picture. With
/// the configuration key "graphics_pixelperfect" at 1 the frame is composed at internal resolution
/// in a target texture and copied to the viewport at the whole factor, which costs far less at
/// large windows without a GPU.
class RenderSystem : public System {
public:
    /// Neither is owned. Loads the engine pictures under res/engine/gfx relative to the working
    /// directory and ends the process when one is missing. Reads "graphics_pixelperfect" once;
    /// without render-target support it says so and draws at window resolution.
    RenderSystem(const lumo::Game* game, Stage* stage);

    /// Nothing to simulate.
    void StepPhysicsTime() override;
    /// Draws the frame into the game's main viewport; an empty viewport draws nothing.
    void StepGraphicsTime() override;

    virtual ~RenderSystem();

    /// Remakes the lightmap (and the composition target) for the game's current main viewport,
    /// which must already have its new size; the arguments are not used.
    void OnWindowResized(unsigned int width, unsigned int height);

    /// True while frames are composed at internal resolution.
    bool IsComposingPixelPerfect() const { return compositionTarget != nullptr; }

    /// The blob under an entity: 2 x size metres wide and size high, displaced with the entity's
    /// height. The intensity does not change the drawing.
    void DrawShadow(const CameraComponent* camera, const PositionComponent* cameraPosition,
                    const PositionComponent* position, float size, float intensity);

    /// Makes the lightmap surface and texture at the drawing viewport's size divided by the
    /// lightmap divisor; the arguments are not used. A viewport narrower or lower than the divisor
    /// gets no lightmap, and lighting pauses until the next resize makes one.
    void CreateResizableLightingAssets(unsigned int width, unsigned int height);
    /// Drops the lightmap's surface and texture.
    void DeleteResizableLightingAssets();

    /// Stamps a light (centre and radius in renderer pixels) into the lightmap and, when glow is
    /// set, queues it for the glow pass even when it lies outside the viewport.
    void DrawLight(const lumo::Vector2& position, float radius, std::array<float, 3> color,
                   bool glow) const;
    /// Ambient mix, the multiply of the lightmap over the viewport, then the queued glows.
    void RenderLightingResult();

    /// Null while there is no lightmap.
    const SDL_Surface* GetLightmapSurface() const { return lightmap->GetSurface(); }
    /// The lights queued for this frame's glows.
    const std::vector<LightQueueEntry>& GetLightQueue() const { return lightmap->GetQueue(); }

private:
    // The main viewport, or the whole composition target while composing; renderer pixels.
    lumo::Rectangle GetDrawingViewport() const;
    void CreateCompositionTarget();
    void DrawFrame();
    void DrawComposedFrame();
    void DrawScene(const CameraComponent& camera, const PositionComponent& cameraPosition);
    void DrawEntity(Entity& entity, const CameraComponent& camera,
                    const PositionComponent& cameraPosition);
    // The screen placement of a sprite drawn at the entity, offset in metres.
    lumo::Spatial ProjectSprite(const lumo::Sprite& sprite, const Entity& entity,
                                const lumo::Vector2& offset, const CameraComponent& camera,
                                const PositionComponent& cameraPosition) const;
    void DrawMarkers(const CameraComponent& camera, const PositionComponent& cameraPosition);
    void StampLights(const CameraComponent& camera, const PositionComponent& cameraPosition);

    const lumo::Game* game;
    Stage* stage;
    std::unique_ptr<lumo::Sprite> shadowSprite;
    bool lightingEnabled = true;
    // Filled by the const DrawLight, which callers see as drawing, not as changing the system.
    std::unique_ptr<Lightmap> lightmap;
    // Set from the configuration; cleared when the renderer cannot draw into a texture.
    bool pixelPerfect = false;
    // Null on the default path.
    lumo::TexturePointer compositionTarget;
};

#endif
