// RenderSystem::StepGraphicsTime on the minigame-sized scene beside a baseline that issues the same
// SDL calls directly, and the lightmap's CPU part at several sizes.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/testgame.h"
#include "lumo/clippedcopy.h"
#include "lumo/projection.h"
#include "lumo/sdlhandles.h"
#include "lumo/sdlrect.h"
#include "lumo/sprite.h"
#include "lumo/texture.h"
#include "medianreporter.h"
#include "world/lightmath.h"
#include "world/rendersystem.h"
#include "world/stage.h"

namespace {

// The minigame's scene: internal resolution 320 x 180, its camera, floor, four characters with
// shadows and eleven lights with glows.
constexpr unsigned int kInternalWidth = 320;
constexpr unsigned int kInternalHeight = 180;
// The lightmap is the viewport shrunk by this divisor; PrintSummary divides each side by it on its
// own, so 1920 x 1080 counts as 240 x 135 = 32400 lightmap pixels there.
constexpr int kLightmapDivisor = 8;
// Relative paths, so the pictures are found only when the benchmark starts from the directory that
// holds res/.
const char* const kFloorPicture = "res/skirmo/floor.png";
const char* const kShadowPicture = "res/engine/gfx/shadow32x16.png";
const char* const kHighlightPicture = "res/engine/gfx/highlight.png";
const char* const kLightPicture = "res/engine/gfx/light.png";

// One character for both scenes, so the engine and the baseline load the same sheet at the same
// place.
struct CharacterPlacement {
    lumo::Vector2 position;
    const char* sheet;
};

// Already back to front (growing x + y), so the baseline needs no sorting.
const CharacterPlacement kCharacters[] = {
    {{-3.0f, -2.0f}, "res/skirmo/spritesheet_character_enemy.png"},
    {{0.0f, -1.0f}, "res/skirmo/spritesheet_character_player.png"},
    {{2.0f, 1.0f}, "res/skirmo/spritesheet_character_enemy.png"},
    {{4.0f, 3.0f}, "res/skirmo/spritesheet_character_enemy.png"},
};
// The engine gets this as the sprite component's offset, while the baseline adds it to the
// position itself; the two must agree for CompareFrames to find equal frames.
const lumo::Vector2 kCharacterSpriteOffset(-1.25f, -1.25f);

// size becomes the light component's size in the engine and the world scale (size, size) that
// ProjectLights projects for the baseline.
struct LightPlacement {
    lumo::Vector2 position;
    float size;
    std::array<float, 3> color;
};

// A central light of size 26, then ten of size 4 on a circle of radius 14, a tenth of a turn
// apart; shade runs from 0.4 at k = 0 (green 0.7) to 0.67 at k = 9 (green 0.43). Built anew on
// every call, so every caller sees the same list.
std::vector<LightPlacement> MinigameLights() {
    std::vector<LightPlacement> lights = {{{0.0f, 0.0f}, 26.0f, {0.5f, 0.55f, 0.5f}}};
    for (int k = 0; k < 10; ++k) {
        const float shade = 0.4f + 0.03f * static_cast<float>(k);
        lights.push_back(
            {lumo::Vector2(14.0f, 0.0f).GetRotated(0.62831855f * static_cast<float>(k)),
             4.0f,
             {shade, 1.1f - shade, 0.55f}});
    }
    return lights;
}

// z is 180 / 20 = 9, rotation is minus a quarter of pi, the view is halved vertically and the
// field of view is a quarter turn; EngineScene and BaselineFrame both read these values, so they
// see the same view.
lumo::Camera MinigameCamera() {
    lumo::Camera camera;
    camera.spatial.z = static_cast<float>(kInternalHeight) / 20.0f;
    camera.spatial.rotation = -0.7853982f;
    camera.spatial.scale = lumo::Vector2(1.0f, 0.5f);
    camera.fieldOfView = 1.5707964f;
    return camera;
}

// The same key-value config text as the arena benchmark's, without the pixel-perfect key.
std::string WindowConfig(int width, int height) {
    return "\"graphics_resolution_custom_width\" \"" + std::to_string(width) +
           "\"\n\"graphics_resolution_custom_height\" \"" + std::to_string(height) + "\"\n";
}

// A test game with the minigame's internal resolution, so its viewport is the whole window.
class BenchGame : public TestGame {
public:
    BenchGame(int width, int height) : TestGame(WindowConfig(width, height)) {
        SetInternalResolution(kInternalWidth, kInternalHeight);
    }

    // What the main loop does around a graphics step, without the wait for the display.
    template <typename Draw>
    void RenderFrame(Draw draw) {
        SDL_SetRenderDrawColor(GetSDLRenderer(), 0, 0, 0, 255);
        SDL_RenderClear(GetSDLRenderer());
        draw();
        // Flush rather than present: queued draws are carried out without waiting for the display,
        // and the picture stays readable for ReadFrame.
        SDL_RenderFlush(GetSDLRenderer());
    }
};

// The scene as the minigame builds it: entities on a stage drawn by the render system.
class EngineScene {
public:
    // The render system is built and added to the stage before any entity. Its pointer is declared
    // after stage, so it is destroyed before the stage.
    explicit EngineScene(BenchGame& game) : stage(&game) {
        renderSystem = std::make_unique<RenderSystem>(&game, &stage);
        stage.AddSystem(renderSystem.get());
        AddCamera();
        // The floor is a single cell with no offset on layer 60; characters use 16 x 8 cell sheets
        // on layer 50 and each one gets a shadow.
        AddSprite(&game, {0.0f, 0.0f}, lumo::Vector2(), kFloorPicture, 1, 1, 60, false);
        for (const CharacterPlacement& character : kCharacters) {
            AddSprite(&game, character.position, kCharacterSpriteOffset, character.sheet, 16, 8, 50,
                      true);
        }
        for (const LightPlacement& light : MinigameLights()) {
            AddLight(light);
        }
    }

    // The whole engine path: the stage's graphics step does the queries, sorting and projection
    // that the baseline works out once in its constructor.
    void Draw() { stage.StepGraphicsTime(); }

private:
    // Copies the shared camera into a component; its position and z go on a position component, as
    // for every other entity.
    void AddCamera() {
        const lumo::Camera view = MinigameCamera();
        auto* entity = new Entity();
        auto* camera = entity->AddComponent<CameraComponent>();
        camera->fieldOfView = view.fieldOfView;
        camera->rotation = view.spatial.rotation;
        camera->scale = view.spatial.scale;
        AddPosition(entity, view.spatial.position, view.spatial.z);
        stage.AddAndManageEntity(entity);
    }

    void AddSprite(BenchGame* game, lumo::Vector2 position, lumo::Vector2 offset,
                   const char* picture, unsigned int columns, unsigned int rows, int layer,
                   bool shadow) {
        auto* entity = new Entity();
        AddPosition(entity, position, 0.0f);
        auto* sprite = entity->AddComponent<SpriteComponent>();
        // A sprite per entity, loaded with nearest filtering and cut into columns x rows cells.
        sprite->sprite = std::make_unique<lumo::Sprite>(game->GetSDLRenderer());
        sprite->sprite->LoadFile(picture, lumo::FILTER_NEAREST, columns, rows);
        sprite->offset = offset;
        sprite->layer = layer;
        if (shadow) {
            entity->AddComponent<ShadowComponent>();
        }
        stage.AddAndManageEntity(entity);
    }

    void AddLight(const LightPlacement& placement) {
        auto* entity = new Entity();
        AddPosition(entity, placement.position, 0.0f);
        auto* light = entity->AddComponent<LightComponent>();
        light->size = placement.size;
        light->color = placement.color;
        stage.AddAndManageEntity(entity);
    }

    static void AddPosition(Entity* entity, lumo::Vector2 position, float z) {
        auto* component = entity->AddComponent<PositionComponent>();
        component->position = position;
        component->z = z;
    }

    Stage stage;
    std::unique_ptr<RenderSystem> renderSystem;
};

using lumo::SurfacePointer;
using lumo::TexturePointer;

// A light projected onto the screen, in renderer pixels.
struct ScreenLight {
    lumo::Vector2 position;
    float radius;
    std::array<float, 3> color;
};

// Projects each light with the shared camera. The screen radius is the length of the projected
// scale vector, so both projected axes count toward it.
std::vector<ScreenLight> ProjectLights(const lumo::Rectangle& viewport) {
    std::vector<ScreenLight> lights;
    for (const LightPlacement& light : MinigameLights()) {
        lumo::Spatial world;
        world.position = light.position;
        world.scale = lumo::Vector2(light.size, light.size);
        const lumo::Spatial screen = lumo::WorldToScreenSpatial(world, viewport, MinigameCamera());
        lights.push_back({screen.position, screen.scale.GetLength(), light.color});
    }
    return lights;
}

// The lightmap's CPU part with precomputed stamps: clear, stamp every light, ambient mix.
class LightmapCpuPass {
public:
    // Stamp rectangles are worked out once; lights whose stamp misses the lightmap are dropped
    // here, so Run neither tests nor blits them.
    explicit LightmapCpuPass(const lumo::Rectangle& viewport)
        : lightImage(IMG_Load(kLightPicture)) {
        const lumo::Coordinate size = GetLightmapSize(viewport, kLightmapDivisor);
        surface.reset(SDL_CreateRGBSurface(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                           32, 0, 0, 0, 0));
        for (const ScreenLight& light : ProjectLights(viewport)) {
            const lumo::SignedRectangle stamp =
                GetLightStampRectangle(light.position, light.radius, viewport, kLightmapDivisor);
            if (IsStampOnLightmap(stamp, surface->w, surface->h)) {
                stamps.push_back({lumo::ToSDLRect(stamp), GetStampColorModulation(light.color)});
            }
        }
    }

    void Run() {
        // Clears pitch x height bytes, so row padding is zeroed along with the pixels; every frame
        // starts from black.
        std::memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * surface->h);
        SDL_Rect source{0, 0, lightImage->w, lightImage->h};
        for (const Stamp& stamp : stamps) {
            // With additive blending, overlapping lights sum per channel and saturate at 255. Both
            // blend modes and the colour modulation are set again for every stamp.
            SDL_SetSurfaceBlendMode(lightImage.get(), SDL_BLENDMODE_ADD);
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(lightImage.get(), stamp.modulation[0], stamp.modulation[1],
                                   stamp.modulation[2]);
            // A copy, because SDL_BlitScaled writes the clipped rectangle back into its
            // destination argument; passing the stored rectangle would change it between runs.
            SDL_Rect destination = stamp.destination;
            SDL_BlitScaled(lightImage.get(), &source, surface.get(), &destination);
        }
        // Given a pixel count, not a byte count: w x h, leaving out the pitch padding.
        ApplyAmbientMix(static_cast<uint8_t*>(surface->pixels),
                        static_cast<size_t>(surface->w) * surface->h);
    }

    SDL_Surface* GetSurface() const { return surface.get(); }
    // Feeds SetComplexityN and the lightmap_pixels counter, e.g. 480 x 270 = 129600 at 3840 x
    // 2160.
    int64_t GetPixelCount() const { return static_cast<int64_t>(surface->w) * surface->h; }

private:
    struct Stamp {
        SDL_Rect destination;
        std::array<uint8_t, 3> modulation;
    };

    SurfacePointer lightImage;
    SurfacePointer surface;
    std::vector<Stamp> stamps;
};

// The engine frame's SDL calls with every rectangle and modulation worked out beforehand: no
// stage, no queries, no sorting, no projection.
class BaselineFrame {
public:
    // Members are initialised in declaration order. viewport is declared before lightmap, so
    // lightmap(viewport) sees it already set; swapping those two fields would hand the lightmap an
    // unset viewport.
    explicit BaselineFrame(BenchGame& game)
        : renderer(game.GetSDLRenderer()), viewport(game.GetMainViewport()), lightmap(viewport) {
        const lumo::Camera camera = MinigameCamera();
        // Floor first, then each character's shadow before its sprite: the list is already back to
        // front, in draw order.
        AddSprite(kFloorPicture, lumo::FILTER_NEAREST, 1, 1, lumo::Vector2(), camera);
        for (const CharacterPlacement& character : kCharacters) {
            AddShadow(character.position, camera);
            AddSprite(character.sheet, lumo::FILTER_NEAREST, 16, 8,
                      character.position + kCharacterSpriteOffset, camera);
        }
        int width = 0;
        int height = 0;
        highlight.reset(
            lumo::LoadSDLTexture(renderer, kHighlightPicture, lumo::FILTER_BEST, &width, &height));
        highlightSource = SDL_Rect{0, 0, width, height};
        for (const ScreenLight& light : ProjectLights(viewport)) {
            glows.push_back({lumo::ToSDLRect(GetGlowRectangle(light.position, light.radius)),
                             GetGlowColorModulation(light.color)});
        }
        // SDL reads the scale-quality hint when a texture is created, so only the lightmap texture
        // gets linear scaling when stretched to the viewport; the hint goes back to "0" (nearest)
        // for textures made later.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        lightmapTexture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              lightmap.GetSurface()->w, lightmap.GetSurface()->h));
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    }

    void Draw() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const SpriteDraw& sprite : sprites) {
            // Colour, alpha and blend mode are set on every draw, whatever the texture held
            // before.
            SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(sprite.texture, 255);
            SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
            lumo::RenderCopyClipped(renderer, sprite.texture, sprite.source, sprite.destination);
        }
        lightmap.Run();
        SDL_Surface* surface = lightmap.GetSurface();
        // A null rectangle uploads the whole surface, row by row at the surface's pitch.
        SDL_UpdateTexture(lightmapTexture.get(), nullptr, surface->pixels, surface->pitch);
        // Modulate multiplies the scene by the lightmap: a channel of 200 under a lightmap value
        // of 128 becomes about 200 x 128 / 255 = 100.
        SDL_SetTextureBlendMode(lightmapTexture.get(), SDL_BLENDMODE_MOD);
        // The float viewport is truncated to whole pixels.
        const SDL_Rect destination{
            static_cast<int>(viewport.position.x), static_cast<int>(viewport.position.y),
            static_cast<int>(viewport.size.x), static_cast<int>(viewport.size.y)};
        SDL_RenderCopyEx(renderer, lightmapTexture.get(), nullptr, &destination, 0.0, nullptr,
                         SDL_FLIP_NONE);
        // Both textures go back to no blending and, for the highlight, full colour, so every frame
        // starts from the same texture state.
        SDL_SetTextureBlendMode(lightmapTexture.get(), SDL_BLENDMODE_NONE);
        // Glows add light on top of the darkened scene, after the lightmap pass.
        SDL_SetTextureBlendMode(highlight.get(), SDL_BLENDMODE_ADD);
        for (const GlowDraw& glow : glows) {
            SDL_SetTextureColorMod(highlight.get(), glow.modulation[0], glow.modulation[1],
                                   glow.modulation[2]);
            lumo::RenderCopyClipped(renderer, highlight.get(), highlightSource, glow.destination);
        }
        SDL_SetTextureBlendMode(highlight.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(highlight.get(), 255, 255, 255);
    }

private:
    // The texture is not owned here; the textures vector holds it.
    struct SpriteDraw {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_Rect destination;
    };
    struct GlowDraw {
        SDL_Rect destination;
        std::array<uint8_t, 3> modulation;
    };

    // One cell of a picture of columns x rows cells at 20 pixels per metre, upright on screen.
    void AddSprite(const char* picture, lumo::e_FilterMode filter, int columns, int rows,
                   lumo::Vector2 position, const lumo::Camera& camera) {
        int width = 0;
        int height = 0;
        // Raw pointers are taken from .back(). Vector growth moves the owning handles but not the
        // textures, so earlier SpriteDraw pointers stay valid.
        textures.emplace_back(lumo::LoadSDLTexture(renderer, picture, filter, &width, &height));
        // Integer division per cell; the world size is the cell's pixels over 20 per metre, so a
        // 32-pixel cell is 1.6 m wide.
        const int cellWidth = width / columns;
        const int cellHeight = height / rows;
        lumo::Spatial world;
        world.rotation = camera.spatial.rotation;
        world.position = position;
        world.scale =
            lumo::Vector2(static_cast<float>(cellWidth), static_cast<float>(cellHeight)) / 20.0f;
        AddDraw(textures.back().get(), SDL_Rect{0, 0, cellWidth, cellHeight}, world, camera);
    }

    void AddShadow(lumo::Vector2 position, const lumo::Camera& camera) {
        int width = 0;
        int height = 0;
        textures.emplace_back(
            lumo::LoadSDLTexture(renderer, kShadowPicture, lumo::FILTER_BEST, &width, &height));
        lumo::Spatial world;
        world.rotation = camera.spatial.rotation;
        world.position = position;
        // Every shadow is 2 x 1 m, whatever the picture's size.
        world.scale = lumo::Vector2(2.0f, 1.0f);
        AddDraw(textures.back().get(), SDL_Rect{0, 0, width, height}, world, camera);
    }

    // The destination as a sprite draws a screen placement: centred, sides rounded up.
    void AddDraw(SDL_Texture* texture, SDL_Rect source, const lumo::Spatial& world,
                 const lumo::Camera& camera) {
        // Example: a centre x of 100.3 with a width of 15.2 gives a left edge of floor(92.7) = 92
        // and a width of ceil(15.2) = 16.
        const lumo::Spatial screen = lumo::WorldToScreenSpatial(world, viewport, camera);
        const SDL_Rect destination{
            static_cast<int>(std::floor(screen.position.x - screen.scale.x / 2.0f)),
            static_cast<int>(std::floor(screen.position.y - screen.scale.y / 2.0f)),
            static_cast<int>(std::ceil(screen.scale.x)),
            static_cast<int>(std::ceil(screen.scale.y))};
        sprites.push_back({texture, source, destination});
    }

    SDL_Renderer* renderer;
    lumo::Rectangle viewport;
    std::vector<TexturePointer> textures;
    std::vector<SpriteDraw> sprites;
    TexturePointer highlight;
    SDL_Rect highlightSource{};
    std::vector<GlowDraw> glows;
    // Declared after viewport, as its constructor needs.
    LightmapCpuPass lightmap;
    // Sized from the lightmap surface in the constructor body, which runs after every member is
    // built.
    TexturePointer lightmapTexture;
};

// Both frame benchmarks draw engine and baseline frames in turn, timing only their own, so that
// both are measured in the same state of the heap and the machine: run one after the other, the
// first one pays for the heap's growth.
template <bool timeEngine>
void BM_Frame(benchmark::State& state) {
    // Engine and baseline share one game and renderer, so each untimed frame draws over the same
    // target as the timed one.
    BenchGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    EngineScene scene(game);
    BaselineFrame baseline(game);
    const auto drawEngine = [&] { game.RenderFrame([&] { scene.Draw(); }); };
    const auto drawBaseline = [&] { game.RenderFrame([&] { baseline.Draw(); }); };
    for (auto _ : state) {
        // timeEngine is a template argument, so each instantiation always takes the same branch.
        if (timeEngine) {
            drawEngine();
        } else {
            drawBaseline();
        }
        // The untimed frame lies between PauseTiming and ResumeTiming, so only the benchmark's own
        // frame counts toward its time.
        state.PauseTiming();
        if (timeEngine) {
            drawBaseline();
        } else {
            drawEngine();
        }
        state.ResumeTiming();
    }
}

// The lightmap grows with the viewport and so do the light stamps: the cost should grow with the
// pixel count alone.
void BM_LightmapCpu(benchmark::State& state) {
    // Only the size matters; the viewport sits at the origin.
    const lumo::Rectangle viewport(0, 0, static_cast<uint32_t>(state.range(0)),
                                   static_cast<uint32_t>(state.range(1)));
    LightmapCpuPass pass(viewport);
    for (auto _ : state) {
        pass.Run();
        benchmark::DoNotOptimize(pass.GetSurface()->pixels);
    }
    // N is the lightmap's pixel count, not the window's, so the oN fit set in RegisterBenchmarks
    // runs over lightmap pixels.
    state.SetComplexityN(pass.GetPixelCount());
    state.counters["lightmap_pixels"] = static_cast<double>(pass.GetPixelCount());
}

// RGBA32 is 4 bytes per pixel, so the row pitch is width x 4; this reads what the last flushed
// frame left on the target.
std::vector<uint8_t> ReadFrame(BenchGame& game) {
    std::vector<uint8_t> pixels(static_cast<size_t>(game.GetContextWidth()) *
                                game.GetContextHeight() * 4);
    SDL_RenderReadPixels(game.GetSDLRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         static_cast<int>(game.GetContextWidth()) * 4);
    return pixels;
}

// The ratio means something only when both draw the same picture.
void CompareFrames(int width, int height) {
    BenchGame game(width, height);
    EngineScene scene(game);
    BaselineFrame baseline(game);
    // Each frame is read before the next RenderFrame clears the target.
    game.RenderFrame([&] { scene.Draw(); });
    const std::vector<uint8_t> engineFrame = ReadFrame(game);
    game.RenderFrame([&] { baseline.Draw(); });
    const std::vector<uint8_t> baselineFrame = ReadFrame(game);
    size_t differing = 0;
    // Both buffers come from the same game, so they have the same length. Differences are only
    // counted and printed; the benchmarks run either way.
    for (size_t byte = 0; byte < engineFrame.size(); ++byte) {
        differing += engineFrame[byte] != baselineFrame[byte] ? 1 : 0;
    }
    printf("baseline and engine frames at %dx%d: %zu of %zu bytes differ\n", width, height,
           differing, engineFrame.size());
}

// Shared by registration and PrintSummary, so the names looked up, such as
// "BM_EngineFrame/1280/720", match the registered ones.
const std::array<std::array<int, 2>, 2> kFrameSizes = {{{1280, 720}, {1920, 1080}}};
const std::array<std::array<int, 2>, 5> kLightmapViewports = {
    {{640, 360}, {1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};

// A software frame takes tens of milliseconds; a longer run per repetition steadies the median.
constexpr double kFrameMinTime_s = 1.0;

// Registered by name at run time, so the two template instantiations report as BM_EngineFrame and
// BM_BaselineFrame, the names PrintSummary looks up.
void RegisterBenchmarks() {
    for (const auto& size : kFrameSizes) {
        benchmark::RegisterBenchmark("BM_EngineFrame", BM_Frame<true>)
            ->Args({size[0], size[1]})
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(kFrameMinTime_s);
        benchmark::RegisterBenchmark("BM_BaselineFrame", BM_Frame<false>)
            ->Args({size[0], size[1]})
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(kFrameMinTime_s);
    }
    // One benchmark with five argument pairs; the complexity fit is made across all five.
    auto* lightmap = benchmark::RegisterBenchmark("BM_LightmapCpu", BM_LightmapCpu);
    for (const auto& viewport : kLightmapViewports) {
        lightmap->Args({viewport[0], viewport[1]});
    }
    lightmap->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

// Gives "1280/720", the argument part that MedianReporter's names carry.
std::string SizeName(const std::array<int, 2>& size) {
    return std::to_string(size[0]) + "/" + std::to_string(size[1]);
}

void PrintSummary(const MedianReporter& reporter) {
    for (const auto& size : kFrameSizes) {
        const double engine = reporter.GetMedian_ns("BM_EngineFrame/" + SizeName(size));
        const double baseline = reporter.GetMedian_ns("BM_BaselineFrame/" + SizeName(size));
        // A zero from either side means that benchmark was filtered out or failed, and its line is
        // skipped.
        if (engine > 0.0 && baseline > 0.0) {
            printf("render frame engine/baseline: %.3f (%dx%d)\n", engine / baseline, size[0],
                   size[1]);
        }
    }
    for (const auto& viewport : kLightmapViewports) {
        const double cost = reporter.GetMedian_ns("BM_LightmapCpu/" + SizeName(viewport));
        if (cost > 0.0) {
            // Each side is divided in integers before multiplying: 3840 / 8 = 480 and 2160 / 8 =
            // 270 give 129600.
            const double pixels = static_cast<double>(viewport[0] / kLightmapDivisor) *
                                  static_cast<double>(viewport[1] / kLightmapDivisor);
            printf("lightmap cpu %dx%d (%.0f lightmap pixels): %.1f us, %.2f ns per pixel\n",
                   viewport[0], viewport[1], pixels, cost / 1000.0, cost / pixels);
        }
    }
}

}  // namespace

// Frame comparison runs before benchmark arguments are parsed, so it runs under any filter;
// registration must come before RunBenchmarks, which runs whatever is registered.
int main(int argc, char** argv) {
    for (const auto& size : kFrameSizes) {
        CompareFrames(size[0], size[1]);
    }
    RegisterBenchmarks();
    MedianReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 1;
    }
    PrintSummary(reporter);
    return 0;
}
