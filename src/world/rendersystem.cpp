/*
 * Draws a stage each graphics step. Sprites and their shadows are drawn in isometric depth order
 * through the last camera entity, followed by the lightmap's multiply and glows, and finally
 * markers held inside the picture. With pixel-perfect composition on, the frame is drawn into an
 * offscreen target texture, which is then scaled into the window; otherwise it goes straight to
 * the main viewport. GetDrawingViewport tells every projection which of the two rectangles is in
 * use. Lighting is sized from that rectangle, so the target must be rebuilt before the lightmap.
 */
#include "world/rendersystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "lumo/enginesettings.h"
#include "lumo/game.h"
#include "lumo/projection.h"
#include "lumo/resourcefolder.h"
#include "lumo/sdlrect.h"
#include "world/compositionlayout.h"
#include "world/isometricorder.h"
#include "world/stage.h"

namespace {

std::unique_ptr<lumo::Sprite> LoadEngineSprite(SDL_Renderer* renderer, const std::string& path) {
    auto sprite = std::make_unique<lumo::Sprite>(renderer);
    sprite->LoadFile(path, lumo::FILTER_BEST, 1, 1);
    return sprite;
}

// The projection of a placement through a camera entity.
lumo::Spatial WorldToScreenSpatial(const lumo::Spatial& spatial, const lumo::Rectangle& viewport,
                                   const CameraComponent& camera,
                                   const PositionComponent& cameraPosition) {
    lumo::Camera view;
    view.spatial.position = cameraPosition.position;
    view.spatial.z = cameraPosition.z;
    view.spatial.rotation = camera.rotation;
    view.spatial.scale = camera.scale;
    view.fieldOfView = camera.fieldOfView;
    return lumo::WorldToScreenSpatial(spatial, viewport, view);
}

// Height shows as a shift of (-z, -z) on the ground plane, so a raised entity and its shadow move
// up the screen together under the isometric camera.
lumo::Vector2 DisplacedPosition(const PositionComponent& position) {
    // Example: position (3, 4) at height 1 draws at (2, 3).
    return position.position - lumo::Vector2(position.z, position.z);
}

// The nearest point to centre at which a box of the half size lies inside the viewport; the
// viewport's centre when the box is larger than it.
lumo::Vector2 KeepInside(const lumo::Vector2& centre, const lumo::Vector2& halfSize,
                         const lumo::Rectangle& viewport) {
    const auto keep = [](float value, float low, float high) {
        // Example: viewport 0..100 and half size 10 clamp centre -5 to 10. Half size 60 gives
        // bounds 60 and 40, so the result is 50.
        return low > high ? (low + high) / 2.0f : std::clamp(value, low, high);
    };
    const float left = static_cast<float>(viewport.position.x);
    const float top = static_cast<float>(viewport.position.y);
    const float right = left + static_cast<float>(viewport.size.x);
    const float bottom = top + static_cast<float>(viewport.size.y);
    return lumo::Vector2(keep(centre.x, left + halfSize.x, right - halfSize.x),
                         keep(centre.y, top + halfSize.y, bottom - halfSize.y));
}

// A stored value of 0 or below would make the sprite infinitely large.
float PixelsPerMetre(const Entity& entity) {
    const float pixelsPerMetre =
        entity.properties.GetFloat("render_pixelspermeter", _PIXELS_PER_METER);
    // Example: a stored 0 or -5 falls back to 20.
    return pixelsPerMetre > 0.0f ? pixelsPerMetre : _PIXELS_PER_METER;
}

}  // namespace

RenderSystem::RenderSystem(const lumo::Game* game, Stage* stage)
    : game(game), stage(stage), lightmap(std::make_unique<Lightmap>(game->GetSDLRenderer())) {
    shadowSprite =
        LoadEngineSprite(game->GetSDLRenderer(), lumo::ResourcePath("engine/gfx/shadow32x16.png"));
    pixelPerfect = game->GetSettings().GetOnOff(lumo::_SETTING_PIXELPERFECT);
    // Composition draws into a texture target, so a renderer without target support falls back to
    // direct drawing.
    if (pixelPerfect && !SDL_RenderTargetSupported(game->GetSDLRenderer())) {
        printf("the renderer cannot draw into textures: pixel-perfect composition off\n");
        pixelPerfect = false;
    }
    CreateCompositionTarget();
    const lumo::Rectangle viewport = game->GetMainViewport();
    // The lightmap reads GetDrawingViewport, so it is created only after the composition target
    // exists.
    CreateResizableLightingAssets(viewport.size.x, viewport.size.y);
}

// The shadow picture goes before the lightmap's glow picture, so their "erasing texture" lines
// come in that order.
RenderSystem::~RenderSystem() {
    shadowSprite.reset();
    lightmap.reset();
}

void RenderSystem::StepPhysicsTime() {}

void RenderSystem::StepGraphicsTime() {
    if (lightingEnabled) {
        // The queue is cleared even when the viewport is empty below, so glows from an earlier
        // frame never carry over.
        lightmap->Clear();
    }
    // A minimised window leaves an empty viewport: nothing to draw into and no aspect ratio to
    // project with.
    const lumo::Rectangle viewport = game->GetMainViewport();
    if (viewport.size.x == 0 || viewport.size.y == 0) {
        return;
    }
    // The target is null when pixel-perfect drawing is off or its creation failed.
    if (compositionTarget) {
        DrawComposedFrame();
    } else {
        DrawFrame();
    }
}

void RenderSystem::OnWindowResized(unsigned int width, unsigned int height) {
    // The lightmap is released first and rebuilt last, so it takes its size from the new target.
    DeleteResizableLightingAssets();
    CreateCompositionTarget();
    CreateResizableLightingAssets(width, height);
}

lumo::Rectangle RenderSystem::GetDrawingViewport() const {
    if (!compositionTarget) {
        return game->GetMainViewport();
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(compositionTarget.get(), nullptr, nullptr, &width, &height);
    // The target is its own coordinate space, so its rectangle starts at the origin.
    return lumo::Rectangle(0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
}

// Nearest filtering keeps every internal pixel a sharp square when the target is scaled up.
void RenderSystem::CreateCompositionTarget() {
    compositionTarget.reset();
    const lumo::Coordinate size =
        GetCompositionLayout(game->GetMainViewport(), game->GetContextPixelsPerInternalPixel())
            .targetSize;
    // A zero-sized layout leaves pixelPerfect set, so a later resize can still create the target.
    if (!pixelPerfect || size.x == 0 || size.y == 0) {
        return;
    }
    compositionTarget.reset(SDL_CreateTexture(game->GetSDLRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, static_cast<int>(size.x),
                                              static_cast<int>(size.y)));
    if (!compositionTarget) {
        printf("could not create the pixel-perfect target: %s\n", SDL_GetError());
        // Turning pixelPerfect off means later resizes do not try again.
        pixelPerfect = false;
        return;
    }
    SDL_SetTextureScaleMode(compositionTarget.get(), SDL_ScaleModeNearest);
}

void RenderSystem::DrawFrame() {
    const std::vector<Entity*> cameras =
        stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_CAMERA});
    const CameraComponent* camera = nullptr;
    const PositionComponent* cameraPosition = nullptr;
    if (!cameras.empty()) {
        // With several cameras, the last one listed is used.
        camera = cameras.back()->GetComponentIfExists<CameraComponent>();
        cameraPosition = cameras.back()->GetComponentIfExists<PositionComponent>();
        DrawScene(*camera, *cameraPosition);
        if (lightingEnabled && lightmap->HasSurface()) {
            // Lights are stamped after the scene and before the multiply, so the lightmap darkens
            // the sprites already drawn.
            StampLights(*camera, *cameraPosition);
        }
    }
    // Without a camera the empty lightmap still tints the viewport.
    if (lightingEnabled && lightmap->HasSurface()) {
        RenderLightingResult();
    }
    if (camera != nullptr) {
        DrawMarkers(*camera, *cameraPosition);
    }
}

// Switching the target away from the window and back restores the window's viewport and clip
// rectangle. Inside the target the clip rectangle is its whole area, which is what clipped copies
// read as the bounds to cut to.
void RenderSystem::DrawComposedFrame() {
    SDL_Renderer* renderer = game->GetSDLRenderer();
    SDL_SetRenderTarget(renderer, compositionTarget.get());
    const SDL_Rect whole = lumo::ToSDLRect(GetDrawingViewport());
    SDL_RenderSetClipRect(renderer, &whole);
    Uint8 red, green, blue, alpha;
    // The caller's draw colour is saved and restored around the opaque black clear.
    SDL_GetRenderDrawColor(renderer, &red, &green, &blue, &alpha);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
    DrawFrame();
    SDL_SetRenderTarget(renderer, nullptr);
    const SDL_Rect destination = lumo::ToSDLRect(
        GetCompositionLayout(game->GetMainViewport(), game->GetContextPixelsPerInternalPixel())
            .destination);
    // Without blending, the target's black background replaces the window pixels rather than
    // mixing with them.
    SDL_SetTextureBlendMode(compositionTarget.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, compositionTarget.get(), nullptr, &destination);
}

void RenderSystem::DrawScene(const CameraComponent& camera,
                             const PositionComponent& cameraPosition) {
    SDL_SetRenderDrawBlendMode(game->GetSDLRenderer(), SDL_BLENDMODE_BLEND);
    std::vector<Entity*> drawables =
        stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_SPRITE});
    // Painter's order: later entries draw over earlier ones.
    SortByIsometricVisualDepth(drawables);
    for (Entity* entity : drawables) {
        DrawEntity(*entity, camera, cameraPosition);
    }
}

void RenderSystem::DrawEntity(Entity& entity, const CameraComponent& camera,
                              const PositionComponent& cameraPosition) {
    const PositionComponent* position = entity.GetComponentIfExists<PositionComponent>();
    const ShadowComponent* shadow = entity.GetComponentIfExists<ShadowComponent>();
    if (shadow != nullptr) {
        // The shadow goes down before the sprite, so the sprite covers it.
        DrawShadow(&camera, &cameraPosition, position, shadow->size, shadow->intensity);
    }
    const SpriteComponent* sprite = entity.GetComponentIfExists<SpriteComponent>();
    // A sprite component may hold no sprite; such entities draw only their shadow.
    if (sprite->sprite != nullptr) {
        sprite->sprite->Draw(
            ProjectSprite(*sprite->sprite, entity, sprite->offset, camera, cameraPosition));
    }
}

lumo::Spatial RenderSystem::ProjectSprite(const lumo::Sprite& sprite, const Entity& entity,
                                          const lumo::Vector2& offset,
                                          const CameraComponent& camera,
                                          const PositionComponent& cameraPosition) const {
    const PositionComponent* position = entity.GetComponentIfExists_const<PositionComponent>();
    lumo::Spatial world;
    // Turning the sprite with the camera keeps it upright on screen.
    world.rotation = camera.rotation;
    world.position = DisplacedPosition(*position) + offset;
    // Pixel size over pixels per metre gives the size in metres. Example: a 32x16 sprite at 20
    // gives 1.6 by 0.8.
    world.scale = lumo::Vector2(static_cast<float>(sprite.GetWidth()),
                                static_cast<float>(sprite.GetHeight())) /
                  PixelsPerMetre(entity);
    return WorldToScreenSpatial(world, GetDrawingViewport(), camera, cameraPosition);
}

// After the lightmap, so the lighting neither darkens nor tints them; a marker that would leave
// the picture stays at its edge.
void RenderSystem::DrawMarkers(const CameraComponent& camera,
                               const PositionComponent& cameraPosition) {
    SDL_SetRenderDrawBlendMode(game->GetSDLRenderer(), SDL_BLENDMODE_BLEND);
    const lumo::Rectangle viewport = GetDrawingViewport();
    for (Entity* entity :
         stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_MARKER})) {
        const MarkerComponent* marker = entity->GetComponentIfExists<MarkerComponent>();
        if (marker->sprite != nullptr) {
            lumo::Spatial screen =
                ProjectSprite(*marker->sprite, *entity, marker->offset, camera, cameraPosition);
            // Absolute values keep the half size positive even when a projected scale component is
            // negative.
            const lumo::Vector2 halfSize(std::abs(screen.scale.x) / 2.0f,
                                         std::abs(screen.scale.y) / 2.0f);
            screen.position = KeepInside(screen.position, halfSize, viewport);
            marker->sprite->Draw(screen);
        }
    }
}

void RenderSystem::DrawShadow(const CameraComponent* camera,
                              const PositionComponent* cameraPosition,
                              const PositionComponent* position, float size, float) {
    lumo::Spatial world;
    world.rotation = camera->rotation;
    world.position = DisplacedPosition(*position);
    // The shadow is twice as wide as it is deep: size 1 covers 2 by 1 metres.
    world.scale = lumo::Vector2(2.0f * size, size);
    shadowSprite->Draw(WorldToScreenSpatial(world, GetDrawingViewport(), *camera, *cameraPosition));
}

void RenderSystem::CreateResizableLightingAssets(unsigned int, unsigned int) {
    // The width and height are not used; the drawing viewport decides the lightmap size.
    lightmap->Resize(GetDrawingViewport());
}

void RenderSystem::DeleteResizableLightingAssets() {
    lightmap->Release();
}

void RenderSystem::DrawLight(const lumo::Vector2& position, float radius,
                             std::array<float, 3> color, bool glow) const {
    // Stamp receives the current drawing viewport, so screen positions become lightmap positions
    // relative to it.
    lightmap->Stamp(position, radius, color, glow, GetDrawingViewport());
}

void RenderSystem::RenderLightingResult() {
    lightmap->Render(GetDrawingViewport());
}

void RenderSystem::StampLights(const CameraComponent& camera,
                               const PositionComponent& cameraPosition) {
    const lumo::Rectangle viewport = GetDrawingViewport();
    for (Entity* entity : stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_LIGHT})) {
        const PositionComponent* position = entity->GetComponentIfExists<PositionComponent>();
        const LightComponent* light = entity->GetComponentIfExists<LightComponent>();
        lumo::Spatial world;
        world.position = DisplacedPosition(*position);
        world.scale = lumo::Vector2(light->size, light->size);
        const lumo::Spatial screen = WorldToScreenSpatial(world, viewport, camera, cameraPosition);
        // The radius is the length of the projected scale vector. Example: a projected scale of
        // (20, 20) gives a radius of about 28.3.
        DrawLight(screen.position, screen.scale.GetLength(), light->color, light->glow);
    }
}
