// 04 · Circles with physics and contacts (lumo::world): twelve balls of different sizes and
// weights fly about a box. The world's physics system moves them, pushes overlapping circles
// apart by weight and reports each new contact once; a ball lights up when it is touched. The
// box's walls are this example's own rule, applied after each physics step.
// Usage: 04_physics [FRAMES]   (with FRAMES it ends by itself after that many frames)
#include <lumo/game.h>
#include <lumo/sdlhandles.h>
#include <lumo/sprite.h>
#include <lumo/utils.h>
#include <world/components.h>
#include <world/entity.h>
#include <world/physicssystem.h>
#include <world/stage.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
const lumo::Vector2 _BOX(16.0f, 9.0f);  // metres: 320 × 180 internal pixels at 20 per metre
const unsigned int _FLASH_MS = 150;

// A white disc on transparency, tinted per ball when drawn.
std::string DrawDisc() {
    const int size = 64;  // pixels
    lumo::SurfacePointer disc(
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const lumo::Vector2 fromCentre(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            const SDL_Rect pixel{x, y, 1, 1};
            const Uint8 alpha = fromCentre.GetLength() < size / 2.0f ? 255 : 0;
            SDL_FillRect(disc.get(), &pixel, SDL_MapRGBA(disc->format, 255, 255, 255, alpha));
        }
    }
    const std::string path = (std::filesystem::temp_directory_path() / "lumo_disc.png").string();
    IMG_SavePNG(disc.get(), path.c_str());
    return path;
}

struct Ball {
    PositionComponent* place;  // owned by the stage's entity, as are the two below
    MotionComponent* motion;
    CollisionComponent* circle;
    unsigned int flash_ms = 0;  // physics time the ball stays lit
};
}  // namespace

class PhysicsExample : public lumo::Game {
public:
    explicit PhysicsExample(unsigned int frames)
        : lumo::Game("example.config", "04 physics", true, 8, 8, false),
          stage(this),
          physics(this, &stage),
          disc(GetSDLRenderer()),
          framesLeft(frames) {
        SetInternalResolution(320, 180);
        stage.AddSystem(&physics);
        disc.LoadFile(DrawDisc(), lumo::FILTER_LINEAR, 1, 1);
        for (int i = 0; i < 12; ++i) {
            AddBall(lumo::Vector2(1.5f + 1.2f * i, 2.0f + (i % 3) * 2.5f),
                    lumo::Vector2(lumo::Random(-4.0f, 4.0f), lumo::Random(-4.0f, 4.0f)),
                    0.3f + 0.1f * (i % 5));
        }
    }

    // Set up one ball: an entity of the stage with a place, a velocity and a circle. Its
    // contacts arrive through the circle's signal, once per new touch.
    void AddBall(const lumo::Vector2& position, const lumo::Vector2& velocity, float radius) {
        auto* entity = new Entity();
        Ball ball{entity->AddComponent<PositionComponent>(),
                  entity->AddComponent<MotionComponent>(),
                  entity->AddComponent<CollisionComponent>()};
        ball.place->position = position;
        ball.motion->velocity = velocity;     // metres per second
        ball.circle->radius = radius;         // metres
        ball.circle->mass = radius * radius;  // a heavier ball is pushed less
        const std::size_t index = balls.size();
        ball.circle->onCollision.connect(
            [this, index](Entity*) { balls[index].flash_ms = _FLASH_MS; });
        stage.AddAndManageEntity(entity);
        balls.push_back(ball);
    }

    // Update: the stage steps its systems, then each ball bounces off the box's walls.
    void OnStepPhysicsTime() override {
        stage.StepPhysicsTime();
        for (Ball& ball : balls) {
            lumo::Vector2& p = ball.place->position;
            lumo::Vector2& v = ball.motion->velocity;
            const float r = ball.circle->radius;
            if ((p.x < r && v.x < 0.0f) || (p.x > _BOX.x - r && v.x > 0.0f)) {
                v.x = -v.x;
            }
            if ((p.y < r && v.y < 0.0f) || (p.y > _BOX.y - r && v.y > 0.0f)) {
                v.y = -v.y;
            }
            ball.flash_ms -= std::min(ball.flash_ms, GetPhysicsTimeStep_ms());
        }
    }

    // Draw: each ball at its place, metres turned into context pixels; lit balls in white.
    void OnStepGraphicsTime() override {
        const float pixelsPerMetre = _PIXELS_PER_METER * GetContextPixelsPerInternalPixel();
        const lumo::Coordinate corner = InternalToContextCoordinate(lumo::SignedCoordinate(0, 0));
        for (const Ball& ball : balls) {
            const float lit = ball.flash_ms > 0 ? 1.0f : 0.0f;
            disc.SetRGBMultiplier(0.3f + 0.7f * lit, 0.6f + 0.4f * lit, 1.0f);
            lumo::Spatial screen;
            screen.position =
                lumo::Vector2(static_cast<float>(corner.x), static_cast<float>(corner.y)) +
                ball.place->position * pixelsPerMetre;
            screen.scale = lumo::Vector2(2.0f * ball.circle->radius * pixelsPerMetre);
            disc.Draw(screen);
        }
        if (framesLeft > 0 && --framesLeft == 0) {
            TriggerExitEvent();
        }
    }

private:
    Stage stage;            // owns the balls' entities
    PhysicsSystem physics;  // moves them; the stage only steps it
    lumo::Sprite disc;
    std::vector<Ball> balls;
    unsigned int framesLeft;  // 0: until the window is closed or F12
};

int main(int argc, char* argv[]) {
    PhysicsExample example(argc > 1 ? static_cast<unsigned int>(std::atoi(argv[1])) : 0);
    example.Run();
    return 0;
}
