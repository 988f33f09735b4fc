// 05 · A lit isometric scene (lumo::world): a floor and five blocks seen from above at an angle,
// in the dark, with a white light in the middle and three glowing coloured lights circling it. The
// world's render system draws the blocks back to front with their shadows, darkens the scene
// with a lightmap and adds a glow over each light. Its pictures (shadow, light, glow) come with
// the installed package: LUMO_RESOURCE_FOLDER names them.
// Usage: 05_lighting [FRAMES]   (with FRAMES it ends by itself after that many frames)
#include <lumo/angles.h>
#include <lumo/game.h>
#include <lumo/resourcefolder.h>
#include <lumo/sprite.h>
#include <world/components.h>
#include <world/entity.h>
#include <world/rendersystem.h>
#include <world/stage.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
const float _ORBIT_RADIUS = 5.0f;  // metres
const float _ORBIT_SPEED = 0.8f;   // radians per second
const int _FLOOR_LAYER = 10;       // larger layers are drawn first, further back
}  // namespace

class LightingExample : public lumo::Game {
public:
    explicit LightingExample(unsigned int frames)
        : lumo::Game("example.config", "05 lighting", true, 8, 8, false),
          stage(this),
          framesLeft(frames) {
        SetInternalResolution(320, 180);
        lumo::SetResourceFolder(LUMO_RESOURCE_FOLDER);
        render = std::make_unique<RenderSystem>(this, &stage);
        stage.AddSystem(render.get());
        AddCamera();
        AddBlock(lumo::Vector2(0.0f, 0.0f), 16, 16, {0.5f, 0.5f, 0.6f, 1.0f}, _FLOOR_LAYER, false);
        for (int i = 0; i < 5; ++i) {
            const lumo::Vector2 place = lumo::Vector2(3.0f, 0.0f).GetRotated(i * lumo::_TWO_PI / 5);
            AddBlock(place, 1, 2, {1.0f, 0.9f, 0.7f, 1.0f}, 0, true);
        }
        AddLight(lumo::Vector2(0.0f, 0.0f), 20.0f, {0.9f, 0.9f, 0.8f}, false);
        const std::array<std::array<float, 3>, 3> colours = {
            {{1.0f, 0.3f, 0.2f}, {0.2f, 1.0f, 0.4f}, {0.3f, 0.4f, 1.0f}}};
        for (const auto& colour : colours) {
            orbiting.push_back(AddLight(lumo::Vector2(_ORBIT_RADIUS, 0.0f), 8.0f, colour, true));
        }
    }

    // Set up: the viewpoint. An isometric camera squashes y to half and turns the world by 45°.
    void AddCamera() {
        auto* entity = new Entity();
        auto* camera = entity->AddComponent<CameraComponent>();
        camera->fieldOfView = lumo::_HALF_PI;
        camera->scale = lumo::Vector2(1.0f, 0.5f);
        camera->rotation = -lumo::_PI / 4.0f;
        cameraPlace = entity->AddComponent<PositionComponent>();
        stage.AddAndManageEntity(entity);
    }

    // A plain box picture, width × height metres, standing at place, optionally with a shadow.
    void AddBlock(const lumo::Vector2& place, unsigned int width, unsigned int height,
                  const std::array<float, 4>& colour, int layer, bool shadow) {
        auto* entity = new Entity();
        entity->AddComponent<PositionComponent>()->position = place;
        auto* sprite = entity->AddComponent<SpriteComponent>();
        sprite->sprite = std::make_unique<lumo::Sprite>(GetSDLRenderer());
        sprite->sprite->Fill(width * _PIXELS_PER_METER, height * _PIXELS_PER_METER, colour);
        sprite->layer = layer;
        if (shadow) {
            sprite->offset = lumo::Vector2(-0.5f * height, -0.5f * height);  // stands on place
            entity->AddComponent<ShadowComponent>()->size = static_cast<float>(width);
        }
        stage.AddAndManageEntity(entity);
    }

    // A light of size metres, with a glow over it or not; returns its place so that it can move.
    PositionComponent* AddLight(const lumo::Vector2& place, float size,
                                const std::array<float, 3>& colour, bool glow) {
        auto* entity = new Entity();
        auto* position = entity->AddComponent<PositionComponent>();
        position->position = place;
        auto* light = entity->AddComponent<LightComponent>();
        light->size = size;
        light->color = colour;
        light->glow = glow;
        stage.AddAndManageEntity(entity);
        return position;
    }

    // Update: the coloured lights circle the centre, a third of a turn apart.
    void OnStepPhysicsTime() override {
        const float angle = _ORBIT_SPEED * GetPhysicsTime_ms() / 1000.0f;
        for (std::size_t i = 0; i < orbiting.size(); ++i) {
            orbiting[i]->position =
                lumo::Vector2(_ORBIT_RADIUS, 0.0f).GetRotated(angle + i * lumo::_TWO_PI / 3);
        }
        stage.StepPhysicsTime();
    }

    // Draw: a camera height at which one metre is 20 internal pixels, then the whole scene.
    void OnStepGraphicsTime() override {
        cameraPlace->z = static_cast<float>(GetMainViewport().size.y) /
                         GetContextPixelsPerInternalPixel() / _PIXELS_PER_METER;
        stage.StepGraphicsTime();
        if (framesLeft > 0 && --framesLeft == 0) {
            TriggerExitEvent();
        }
    }

    // The lightmap follows the window's size.
    void OnWindowResized(unsigned int width, unsigned int height) override {
        render->OnWindowResized(width, height);
    }

private:
    Stage stage;                           // owns every entity
    std::unique_ptr<RenderSystem> render;  // made once the resource folder is set
    PositionComponent* cameraPlace = nullptr;
    std::vector<PositionComponent*> orbiting;
    unsigned int framesLeft;  // 0: until the window is closed or F12
};

int main(int argc, char* argv[]) {
    LightingExample example(argc > 1 ? static_cast<unsigned int>(std::atoi(argv[1])) : 0);
    example.Run();
    return 0;
}
