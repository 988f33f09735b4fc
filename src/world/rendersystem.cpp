#include "world/rendersystem.h"

#include <SDL_image.h>

#include <string>

#include "lumo/fatalerror.h"
#include "lumo/game.h"
#include "lumo/projection.h"
#include "lumo/resourcefolder.h"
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
    return position.position - lumo::Vector2(position.z, position.z);
}

// A stored value of 0 or below would make the sprite infinitely large.
float PixelsPerMetre(const Entity& entity) {
    const float pixelsPerMetre =
        entity.properties.GetFloat("render_pixelspermeter", _PIXELS_PER_METER);
    return pixelsPerMetre > 0.0f ? pixelsPerMetre : _PIXELS_PER_METER;
}

}  // namespace

RenderSystem::RenderSystem(const lumo::Game* game, Stage* stage) : game(game), stage(stage) {
    highlightSprite = LoadEngineSprite(game->GetSDLRenderer(), lumo::ResourcePath("engine/gfx/highlight.png"));
    lightImage.reset(IMG_Load(lumo::ResourcePath("engine/gfx/light.png").c_str()));
    if (!lightImage) {
        lumo::ExitWithFatalError("could not load light texture");
    }
    shadowSprite = LoadEngineSprite(game->GetSDLRenderer(), lumo::ResourcePath("engine/gfx/shadow32x16.png"));
    const lumo::Rectangle viewport = game->GetMainViewport();
    CreateResizableLightingAssets(viewport.size.x, viewport.size.y);
}

// The shadow picture goes before the glow picture, so their "erasing texture" lines come in
// that order.
RenderSystem::~RenderSystem() {
    shadowSprite.reset();
    highlightSprite.reset();
    lightImage.reset();
    DeleteResizableLightingAssets();
}

void RenderSystem::StepPhysicsTime() {}

void RenderSystem::StepGraphicsTime() {
    if (lightingEnabled) {
        PrepareLighting();
    }
    // A minimised window leaves an empty viewport: nothing to draw into and no aspect ratio to
    // project with.
    const lumo::Rectangle viewport = game->GetMainViewport();
    if (viewport.size.x == 0 || viewport.size.y == 0) {
        return;
    }
    const std::vector<Entity*> cameras =
        stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_CAMERA});
    if (!cameras.empty()) {
        const CameraComponent& camera = *cameras.back()->GetComponentIfExists<CameraComponent>();
        const PositionComponent& cameraPosition =
            *cameras.back()->GetComponentIfExists<PositionComponent>();
        DrawScene(camera, cameraPosition);
        if (lightingEnabled && HasLightmap()) {
            StampLights(camera, cameraPosition);
        }
    }
    // Without a camera the empty lightmap still tints the viewport.
    if (lightingEnabled && HasLightmap()) {
        RenderLightingResult();
    }
}

void RenderSystem::OnWindowResized(unsigned int width, unsigned int height) {
    DeleteResizableLightingAssets();
    CreateResizableLightingAssets(width, height);
}

void RenderSystem::DrawScene(const CameraComponent& camera,
                             const PositionComponent& cameraPosition) {
    SDL_SetRenderDrawBlendMode(game->GetSDLRenderer(), SDL_BLENDMODE_BLEND);
    std::vector<Entity*> drawables =
        stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_SPRITE});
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
        DrawShadow(&camera, &cameraPosition, position, shadow->size, shadow->intensity);
    }
    const SpriteComponent* sprite = entity.GetComponentIfExists<SpriteComponent>();
    if (sprite->sprite == nullptr) {
        return;
    }
    lumo::Spatial world;
    // Turning the sprite with the camera keeps it upright on screen.
    world.rotation = camera.rotation;
    world.position = DisplacedPosition(*position) + sprite->offset;
    world.scale = lumo::Vector2(static_cast<float>(sprite->sprite->GetWidth()),
                                static_cast<float>(sprite->sprite->GetHeight())) /
                  PixelsPerMetre(entity);
    sprite->sprite->Draw(
        WorldToScreenSpatial(world, game->GetMainViewport(), camera, cameraPosition));
}

void RenderSystem::DrawShadow(const CameraComponent* camera,
                              const PositionComponent* cameraPosition,
                              const PositionComponent* position, float size, float) {
    lumo::Spatial world;
    world.rotation = camera->rotation;
    world.position = DisplacedPosition(*position);
    world.scale = lumo::Vector2(2.0f * size, size);
    shadowSprite->Draw(
        WorldToScreenSpatial(world, game->GetMainViewport(), *camera, *cameraPosition));
}

void RenderSystem::StampLights(const CameraComponent& camera,
                               const PositionComponent& cameraPosition) {
    const lumo::Rectangle viewport = game->GetMainViewport();
    for (Entity* entity : stage->GetEntitiesWithComponents({COMPONENT_POSITION, COMPONENT_LIGHT})) {
        const PositionComponent* position = entity->GetComponentIfExists<PositionComponent>();
        const LightComponent* light = entity->GetComponentIfExists<LightComponent>();
        lumo::Spatial world;
        world.position = DisplacedPosition(*position);
        world.scale = lumo::Vector2(light->size, light->size);
        const lumo::Spatial screen = WorldToScreenSpatial(world, viewport, camera, cameraPosition);
        DrawLight(screen.position, screen.scale.GetLength(), light->color, light->glow);
    }
}
