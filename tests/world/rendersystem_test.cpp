/*
 * Drives a RenderSystem on the stage of a 640 x 360 test game and checks the drawn frame pixel by
 * pixel, along with the lightmap surface and light queue that the system exposes. The fixture
 * writes plain white engine pictures into a temporary working directory before the system is
 * built. Helper methods then add camera, sprite, light and shadow entities to the stage. Most
 * tests clear the renderer to a background colour, step graphics time once through the stage and
 * read pixels back. Each expected colour is the scene multiplied by the lightmap, checked per
 * channel within one step of rounding.
 */
#include "world/rendersystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/softwarecanvas.h"
#include "common/stdoutcapture.h"
#include "common/temppictures.h"
#include "common/testgame.h"
#include "lumo/projection.h"
#include "world/stage.h"

namespace {

// Colour rounding of the stretched, multiplied lightmap.
constexpr int kColorTolerance = 1;

// Alpha is always 255, so results of ReadPixel compare equal to expected colours whatever alpha
// byte the renderer returns.
Rgba Opaque(uint8_t r, uint8_t g, uint8_t b) {
    Rgba color;
    color.r = r;
    color.g = g;
    color.b = b;
    color.a = 255;
    return color;
}

// Makes a folder the working directory for its lifetime.
class WorkingDirectory {
public:
    // The old path is captured in the initialiser, before the change, so the destructor can go
    // back to it; std::filesystem throws if the folder does not exist.
    explicit WorkingDirectory(const std::string& folder)
        : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingDirectory() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

// Engine pictures of plain opaque white in a temporary working directory, so that every drawn
// pixel shows the colour modulation alone.
class EnginePictures {
public:
    // The render system loads these three pictures when it is constructed, so they must exist
    // before the fixture makes it. The folder is built under the temporary folder's full path
    // because the working directory has not been switched yet.
    EnginePictures() {
        std::filesystem::create_directories(pictures.GetFolder() + "/res/engine/gfx");
        WriteWhite("res/engine/gfx/light.png", 16, 16);
        WriteWhite("res/engine/gfx/highlight.png", 16, 16);
        WriteWhite("res/engine/gfx/shadow32x16.png", 32, 16);
    }

    // Relative to the working directory.
    std::string WriteWhite(const std::string& name, int width, int height) const {
        // Returns the relative name unchanged, so the result can go straight to LoadFile once the
        // fixture has switched into the folder.
        return WriteFilled(name, width, height, Opaque(255, 255, 255));
    }
    std::string WriteFilled(const std::string& name, int width, int height, Rgba color) const {
        // The generator ignores both coordinates, so every pixel gets the one colour.
        pictures.Write(name, width, height, [color](int, int) { return color; });
        return name;
    }
    const std::string& GetFolder() const { return pictures.GetFolder(); }

private:
    TempPictures pictures;
};

// A 640 x 360 test game whose camera entity sees 40 pixels per metre, ground point (0, 0) at the
// viewport centre (320, 180) and world x to the right, y downwards.
class RenderSystemTest : public ::testing::Test {
protected:
    // Member order matters: the pictures exist first, then the working directory moves into their
    // folder, and only then is the render system made, so relative engine paths resolve. Adding
    // the system to the stage is what lets Stage::StepGraphicsTime draw. The system is destroyed
    // first, in reverse declaration order.
    RenderSystemTest() : workingDirectory(pictures.GetFolder()) {
        renderSystem = std::make_unique<RenderSystem>(&game, &stage);
        stage.AddSystem(renderSystem.get());
    }

    // The camera sits 9 high with a quarter-turn field of view, matching the 40 pixels per metre
    // in the fixture comment. The stage takes ownership of the entity.
    Entity* AddCamera(lumo::Vector2 position) {
        auto* entity = new Entity();
        auto* camera = entity->AddComponent<CameraComponent>();
        camera->fieldOfView = 1.5707964f;
        AddPosition(entity, position, 9.0f);
        stage.AddAndManageEntity(entity);
        return entity;
    }

    // A sprite of one colour, width x height pixels, drawn at 20 pixels per metre by default.
    Entity* AddSprite(lumo::Vector2 position, int layer, const std::string& picture) {
        auto* entity = new Entity();
        AddPosition(entity, position, 0.0f);
        auto* sprite = entity->AddComponent<SpriteComponent>();
        sprite->sprite = std::make_unique<lumo::Sprite>(game.GetSDLRenderer());
        // Nearest filtering keeps one-colour edges sharp, so each pixel is either fully inside or
        // fully outside a sprite.
        sprite->sprite->LoadFile(picture, lumo::FILTER_NEAREST, 1, 1);
        sprite->layer = layer;
        stage.AddAndManageEntity(entity);
        return entity;
    }

    // With glow set, the render system adds the light to its light queue as well as stamping it
    // into the lightmap.
    Entity* AddLight(lumo::Vector2 position, std::array<float, 3> color, bool glow) {
        auto* entity = new Entity();
        AddPosition(entity, position, 0.0f);
        auto* light = entity->AddComponent<LightComponent>();
        light->color = color;
        light->glow = glow;
        stage.AddAndManageEntity(entity);
        return entity;
    }

    // The z value is the entity's height; sprites and lights use 0, cameras 9.
    static void AddPosition(Entity* entity, lumo::Vector2 position, float z) {
        auto* component = entity->AddComponent<PositionComponent>();
        component->position = position;
        component->z = z;
    }

    // The clear colour is part of the scene too, so undrawn areas still come out multiplied by the
    // lightmap.
    void DrawFrameOver(Rgba background) {
        SDL_SetRenderDrawColor(game.GetSDLRenderer(), background.r, background.g, background.b,
                               255);
        SDL_RenderClear(game.GetSDLRenderer());
        stage.StepGraphicsTime();
    }

    // SDL_PIXELFORMAT_RGBA32 puts red in byte 0 on every platform. The alpha byte is dropped, and
    // the bytes start zeroed.
    Rgba ReadPixel(int x, int y) const {
        uint8_t bytes[4] = {};
        const SDL_Rect pixel{x, y, 1, 1};
        SDL_RenderReadPixels(game.GetSDLRenderer(), &pixel, SDL_PIXELFORMAT_RGBA32, bytes, 4);
        return Opaque(bytes[0], bytes[1], bytes[2]);
    }

    // Channels are checked separately. Each failure prints the location and the whole pixel.
    void ExpectPixelNear(int x, int y, int r, int g, int b) const {
        const Rgba pixel = ReadPixel(x, y);
        EXPECT_NEAR(pixel.r, r, kColorTolerance) << "at " << x << ", " << y << ": " << pixel;
        EXPECT_NEAR(pixel.g, g, kColorTolerance) << "at " << x << ", " << y << ": " << pixel;
        EXPECT_NEAR(pixel.b, b, kColorTolerance) << "at " << x << ", " << y << ": " << pixel;
    }

    // Blue, green, red of a lightmap pixel.
    std::array<uint8_t, 3> LightmapPixel(int x, int y) const {
        // Needs a lightmap to exist. It assumes 4 bytes per pixel and rows pitch bytes apart, so
        // pixel (40, 22) starts at 22 * pitch + 160.
        const SDL_Surface* lightmap = renderSystem->GetLightmapSurface();
        const auto* pixel =
            static_cast<const uint8_t*>(lightmap->pixels) + y * lightmap->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

    // A second render system on the same stage that composes at internal resolution.
    std::unique_ptr<RenderSystem> MakePixelPerfectSystem() {
        // The setting is read when the system is constructed, so it must be set before
        // make_unique; it stays set in the game's configuration afterwards.
        game.GetConfiguration()->Set("graphics_pixelperfect", "1");
        return std::make_unique<RenderSystem>(&game, &stage);
    }

    // PollEvents lets the game handle the resize event and record the size it saw. Only the
    // fixture's own system is told; any other system must get OnWindowResized separately.
    void ResizeWindow(int width, int height) {
        SDL_SetWindowSize(game.GetSDLWindow(), width, height);
        game.PollEvents();
        renderSystem->OnWindowResized(game.lastResizeWidth, game.lastResizeHeight);
    }

    // Declared before workingDirectory because that member's initialiser reads the pictures'
    // folder.
    EnginePictures pictures;
    WorkingDirectory workingDirectory;
    TestGame game;
    Stage stage{&game};
    std::unique_ptr<RenderSystem> renderSystem;
};

}  // namespace

// The ambient alone tints the frame; with 640 / 8 by 360 / 8 the lightmap is 80 x 45.
TEST_F(RenderSystemTest, FrameWithoutLightsIsSceneTimesAmbient) {
    // No camera either: the blank lightmap still tints the whole viewport.
    DrawFrameOver(Opaque(200, 100, 50));

    for (const auto& point :
         {std::make_pair(0, 0), std::make_pair(320, 180), std::make_pair(639, 359)}) {
        // Integer arithmetic gives the expected values: 200 * 12 / 255 = 9, 100 * 31 / 255 = 12
        // and 50 * 51 / 255 = 10, within the tolerance of one.
        ExpectPixelNear(point.first, point.second, 200 * 12 / 255, 100 * 31 / 255, 50 * 51 / 255);
    }
    // The lightmap stores blue, green, red, so this reads red 12, green 31, blue 51, the same
    // ambient as the pixel factors above.
    EXPECT_EQ(LightmapPixel(0, 0), (std::array<uint8_t, 3>{51, 31, 12}));
}

TEST_F(RenderSystemTest, LightStampsItsBoostedColour) {
    AddCamera({0, 0});
    // A light at the camera's ground point lands in the viewport centre (320, 180), which is
    // lightmap pixel (320 / 8, 180 / 8) = (40, 22).
    AddLight({0, 0}, {0.7f, 0.4f, 0.55f}, false);

    DrawFrameOver(Opaque(255, 255, 255));

    // Stamped with (255, 153, 210), then mixed with the ambient: blue 209, green 151, red 245.
    EXPECT_EQ(LightmapPixel(40, 22), (std::array<uint8_t, 3>{209, 151, 245}));
    ExpectPixelNear(320, 180, 245, 151, 209);
    // Outside the light's reach only the ambient remains.
    EXPECT_EQ(LightmapPixel(2, 2), (std::array<uint8_t, 3>{51, 31, 12}));
    // Lightmap pixel (2, 2) covers screen pixels 16 to 23 in each direction, which includes (20,
    // 20).
    ExpectPixelNear(20, 20, 12, 31, 51);
    // A light without glow never enters the light queue.
    EXPECT_TRUE(renderSystem->GetLightQueue().empty());
}

TEST_F(RenderSystemTest, GlowAddsItsCurvedColour) {
    struct Case {
        bool glow;
        Rgba expected;
    };
    // A grey glow comes out with unequal channels; with glow off, the same light adds nothing over
    // black.
    for (const Case& c : {Case{true, Opaque(45, 37, 30)}, Case{false, Opaque(0, 0, 0)}}) {
        // Each case starts from an empty entity list, so the previous case's camera and light do
        // not carry over.
        stage.entities.clear();
        AddCamera({0, 0});
        AddLight({0, 0}, {0.5f, 0.5f, 0.5f}, c.glow);

        // Over black the lit scene stays black and only the glow shows.
        DrawFrameOver(Opaque(0, 0, 0));

        ExpectPixelNear(320, 180, c.expected.r, c.expected.g, c.expected.b);
        // A 1 m light is sqrt(2) x 40 px in radius: the glow square reaches 39 px from the centre.
        ExpectPixelNear(320 + 38, 180, c.expected.r, c.expected.g, c.expected.b);
        // Just past the glow's edge the black background times the lightmap stays black.
        ExpectPixelNear(320 + 41, 180, 0, 0, 0);
    }
}

TEST_F(RenderSystemTest, LightOutsideTheViewportOnlyQueuesItsGlow) {
    AddCamera({0, 0});
    // At 100 m the light is 100 * 40 = 4000 px right of the centre, far outside the viewport.
    AddLight({100, 0}, {1.0f, 1.0f, 1.0f}, true);

    DrawFrameOver(Opaque(255, 255, 255));

    ASSERT_EQ(renderSystem->GetLightQueue().size(), 1u);
    // The queued position is in screen pixels: 320 + 4000 = 4320.
    EXPECT_NEAR(renderSystem->GetLightQueue()[0].position.x, 320.0f + 4000.0f, 0.01f);
    // Nothing is stamped at the centre, so the white background shows only the ambient.
    ExpectPixelNear(320, 180, 12, 31, 51);
}

TEST_F(RenderSystemTest, ResizeRemakesTheLightmap) {
    const SDL_Surface* lightmap = renderSystem->GetLightmapSurface();
    ASSERT_NE(lightmap, nullptr);
    // The lightmap is the viewport divided by 8 in each direction: 640 / 8 = 80 and 360 / 8 = 45.
    EXPECT_EQ(lightmap->w, 80);
    EXPECT_EQ(lightmap->h, 45);

    ResizeWindow(1920, 1080);

    lightmap = renderSystem->GetLightmapSurface();
    ASSERT_NE(lightmap, nullptr);
    // After the resize, 1920 / 8 = 240 and 1080 / 8 = 135.
    EXPECT_EQ(lightmap->w, 240);
    EXPECT_EQ(lightmap->h, 135);
}

TEST_F(RenderSystemTest, WindowLowerThanTheDivisorPausesLightingUntilItGrows) {
    AddCamera({0, 0});
    AddLight({0, 0}, {1.0f, 1.0f, 1.0f}, true);

    // A height of 4 gives 4 / 8 = 0 lightmap rows, so no lightmap is made. PrintedBy captures what
    // goes to standard output.
    const std::string printed = PrintedBy([&] { ResizeWindow(640, 4); });

    EXPECT_EQ(printed, "window too small for the lightmap: lighting paused until it grows\n");
    EXPECT_EQ(renderSystem->GetLightmapSurface(), nullptr);
    DrawFrameOver(Opaque(255, 255, 255));
    // While lighting is paused, even a glowing light is not queued.
    EXPECT_TRUE(renderSystem->GetLightQueue().empty());

    ResizeWindow(1280, 720);
    ASSERT_NE(renderSystem->GetLightmapSurface(), nullptr);
    // Growing the window makes the lightmap again at 1280 / 8 by 720 / 8, and the glow is queued
    // again on the next frame.
    EXPECT_EQ(renderSystem->GetLightmapSurface()->w, 160);
    EXPECT_EQ(renderSystem->GetLightmapSurface()->h, 90);
    DrawFrameOver(Opaque(255, 255, 255));
    EXPECT_EQ(renderSystem->GetLightQueue().size(), 1u);
}

TEST_F(RenderSystemTest, CopesWithEveryWindowSize) {
    const Rgba grey = Opaque(100, 100, 100);
    AddCamera({0, 0});
    AddLight({0, 0}, {1.0f, 1.0f, 1.0f}, true);
    // Starts at the origin; the loop moves it to the viewport's top left corner for each size.
    Entity* cornerLight = AddLight({0, 0}, {1.0f, 0.0f, 0.0f}, true);
    struct Size {
        int width;
        int height;
    };
    // Tiny, odd, letterboxed either way, then a minimised window's empty viewport.
    for (const Size& size : {Size{1, 1}, Size{7, 3}, Size{9, 9}, Size{641, 359}, Size{1283, 727},
                             Size{90, 1000}, Size{1000, 90}, Size{0, 0}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        // Output is captured only to keep it quiet; the pause message is not checked here.
        PrintedBy([&] {
            if (size.width == 0) {
                // The 0 x 0 case skips the window and feeds the size straight to the game and the
                // render system.
                game.WindowResizedCallback(0, 0);
                renderSystem->OnWindowResized(0, 0);
            } else {
                ResizeWindow(size.width, size.height);
            }
        });
        const lumo::Rectangle viewport = game.GetMainViewport();
        const SDL_Surface* lightmap = renderSystem->GetLightmapSurface();
        // Fewer than 8 pixels on either side gives a zero lightmap dimension, so no lightmap
        // should exist.
        if (viewport.size.x < 8 || viewport.size.y < 8) {
            EXPECT_EQ(lightmap, nullptr);
        } else {
            ASSERT_NE(lightmap, nullptr);
            EXPECT_EQ(lightmap->w, static_cast<int>(viewport.size.x / 8));
            EXPECT_EQ(lightmap->h, static_cast<int>(viewport.size.y / 8));
        }
        // Half of this light's stamp lies off the top left corner of the lightmap.
        lumo::Camera camera;
        // Matches the fixture's camera at the origin, so converting a screen point gives the
        // ground point that the real camera shows there.
        camera.fieldOfView = 1.5707964f;
        camera.spatial.z = 9.0f;
        // An empty viewport has no corner to convert, so the light stays where it was.
        if (viewport.size.x > 0 && viewport.size.y > 0) {
            cornerLight->GetComponentIfExists<PositionComponent>()->position =
                lumo::ScreenToWorldVector(lumo::Vector2(static_cast<float>(viewport.position.x),
                                                        static_cast<float>(viewport.position.y)),
                                          viewport, camera);
        }

        DrawFrameOver(grey);

        // With an empty viewport nothing is queued and the clear colour is left untouched.
        if (viewport.size.x == 0) {
            EXPECT_TRUE(renderSystem->GetLightQueue().empty());
            ExpectPixelNear(0, 0, grey.r, grey.g, grey.b);
            continue;
        }
        // The white light and its glow saturate the centre; without a lightmap nothing is lit.
        const int lit = lightmap != nullptr ? 255 : grey.r;
        ExpectPixelNear(static_cast<int>(viewport.position.x + viewport.size.x / 2),
                        static_cast<int>(viewport.position.y + viewport.size.y / 2), lit, lit, lit);
        // A viewport that starts at the origin has no bar at (0, 0) to check.
        if (viewport.position.x > 0 || viewport.position.y > 0) {
            // The letterbox bar keeps the clear colour.
            ExpectPixelNear(0, 0, grey.r, grey.g, grey.b);
        }
    }
}

TEST_F(RenderSystemTest, LastCameraAddedIsUsed) {
    AddCamera({4, 0});
    // Both cameras stay on the stage; only the one added later may be used.
    AddCamera({0, 0});
    AddSprite({0, 0}, 50, pictures.WriteWhite("white.png", 20, 20));

    DrawFrameOver(Opaque(0, 0, 0));

    // A 20 px picture is 1 m, 40 px on screen, white dimmed by the ambient.
    ExpectPixelNear(320, 180, 12, 31, 51);
    // The 40 px sprite spans 300 to 339 on each axis, so (301, 161) is inside and (298, 180) is
    // outside.
    ExpectPixelNear(301, 161, 12, 31, 51);
    ExpectPixelNear(298, 180, 0, 0, 0);
    // Where the first camera would have put it.
    ExpectPixelNear(160, 180, 0, 0, 0);
}

TEST_F(RenderSystemTest, LargerLayerIsDrawnBehind) {
    // The green picture is 10 px, that is 0.5 m or 20 px on screen, spanning 310 to 329. The red
    // one spans 300 to 339.
    AddSprite({0, 0}, 50, pictures.WriteFilled("green.png", 10, 10, Opaque(0, 255, 0)));
    AddSprite({0, 0}, 60, pictures.WriteFilled("red.png", 20, 20, Opaque(255, 0, 0)));
    AddCamera({0, 0});

    DrawFrameOver(Opaque(0, 0, 0));

    // Both sprites cover the centre; green wins because layer 50 is in front of 60, and is tinted
    // to 255 * 31 / 255 = 31.
    ExpectPixelNear(320, 180, 0, 31, 0);
    // At 335 only the red sprite remains, tinted to 255 * 12 / 255 = 12.
    ExpectPixelNear(335, 180, 12, 0, 0);
}

TEST_F(RenderSystemTest, PixelsPerMetreSetsTheDrawnSize) {
    struct Case {
        const char* pixelsPerMetre;
        int halfSide;
    };
    const std::string white = pictures.WriteWhite("white.png", 20, 20);
    // The default of 20 px per metre makes the 20 px picture 1 m, or 40 px with half side 20. "40"
    // halves it to 0.5 m, half side 10, and "0" is drawn like the default.
    for (const Case& c : {Case{nullptr, 20}, Case{"40", 10}, Case{"0", 20}}) {
        stage.entities.clear();
        AddCamera({0, 0});
        Entity* sprite = AddSprite({0, 0}, 50, white);
        if (c.pixelsPerMetre != nullptr) {
            sprite->properties.Set("render_pixelspermeter", c.pixelsPerMetre);
        }

        DrawFrameOver(Opaque(0, 0, 0));

        SCOPED_TRACE(c.halfSide);
        // One pixel just inside and one just outside the sprite's right edge.
        ExpectPixelNear(320 + c.halfSide - 1, 180, 12, 31, 51);
        ExpectPixelNear(320 + c.halfSide + 1, 180, 0, 0, 0);
    }
}

TEST_F(RenderSystemTest, ShadowIsTwoMetresByOneAndRisesWithTheEntity) {
    AddCamera({0, 0});
    auto* entity = new Entity();
    AddPosition(entity, {0, 0}, 0.5f);
    // The sprite component has no sprite, so only the shadow is drawn.
    entity->AddComponent<SpriteComponent>();
    entity->AddComponent<ShadowComponent>();
    stage.AddAndManageEntity(entity);

    DrawFrameOver(Opaque(0, 0, 0));

    // Centred on (-0.5, -0.5) m, that is (300, 160), 80 x 40 px.
    ExpectPixelNear(261, 141, 12, 31, 51);
    ExpectPixelNear(338, 178, 12, 31, 51);
    ExpectPixelNear(258, 160, 0, 0, 0);
    ExpectPixelNear(300, 182, 0, 0, 0);
}

TEST_F(RenderSystemTest, DestructionReleasesTheShadowBeforeTheGlow) {
    // The exact standard output gives the order of release.
    EXPECT_EQ(PrintedBy([&] { renderSystem.reset(); }),
              "erasing texture: res/engine/gfx/shadow32x16.png\n"
              "erasing texture: res/engine/gfx/highlight.png\n");
}

TEST_F(RenderSystemTest, MissingLightPictureEndsTheProgram) {
    // The threadsafe style runs the death test in a fresh process rather than a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Removed through the relative path, which works because the fixture is inside the picture
    // folder.
    std::filesystem::remove("res/engine/gfx/light.png");
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            RenderSystem broken(&game, &stage);
        },
        ::testing::ExitedWithCode(1),
        "^could not load light texture res/engine/gfx/light.png: [^\n]+\n");
}

TEST_F(RenderSystemTest, PixelPerfectFrameIsTheInternalPictureScaledByTheWholeFactor) {
    // Set before MakePixelPerfectSystem so the new system composes at 320 x 180.
    game.SetInternalResolution(320, 180);
    AddCamera({0.3f, 0.1f});
    AddSprite({0, 0}, 50, pictures.WriteFilled("red.png", 7, 5, Opaque(255, 0, 0)));
    AddLight({1, 1}, {1.0f, 0.5f, 0.2f}, true);
    // Both systems share the stage, but only this one is stepped below, so the fixture's system
    // draws nothing in this test.
    const std::unique_ptr<RenderSystem> pixelPerfect = MakePixelPerfectSystem();
    ASSERT_TRUE(pixelPerfect->IsComposingPixelPerfect());
    struct Size {
        int width;
        int height;
        int factor;
        bool letterboxed;
    };
    // Whole factors, letterboxed both ways, and a viewport that is no whole multiple.
    for (const Size& size : {Size{640, 360, 2, false}, Size{700, 360, 2, true},
                             Size{960, 600, 3, true}, Size{1000, 562, 3, false}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ResizeWindow(size.width, size.height);
        // ResizeWindow tells only the fixture's system, so this system needs its own call.
        pixelPerfect->OnWindowResized(static_cast<unsigned int>(size.width),
                                      static_cast<unsigned int>(size.height));
        const lumo::Rectangle viewport = game.GetMainViewport();
        // At 640 x 360 with factor 2 the target is 320 x 180, and the lightmap 320 / 8 by 180 / 8
        // = 40 x 22.
        const int targetWidth = static_cast<int>(viewport.size.x) / size.factor;
        const int targetHeight = static_cast<int>(viewport.size.y) / size.factor;
        ASSERT_NE(pixelPerfect->GetLightmapSurface(), nullptr);
        EXPECT_EQ(pixelPerfect->GetLightmapSurface()->w, targetWidth / 8);
        EXPECT_EQ(pixelPerfect->GetLightmapSurface()->h, targetHeight / 8);

        SDL_SetRenderDrawColor(game.GetSDLRenderer(), 90, 90, 90, 255);
        SDL_RenderClear(game.GetSDLRenderer());
        pixelPerfect->StepGraphicsTime();

        // Every internal pixel is a square of factor x factor equal screen pixels.
        const int left = static_cast<int>(viewport.position.x) +
                         (static_cast<int>(viewport.size.x) - targetWidth * size.factor) / 2;
        const int top = static_cast<int>(viewport.position.y) +
                        (static_cast<int>(viewport.size.y) - targetHeight * size.factor) / 2;
        int mismatches = 0;
        // Every third internal pixel is checked, comparing the first and last screen pixel of its
        // square.
        for (int y = 0; y < targetHeight; y += 3) {
            for (int x = 0; x < targetWidth; x += 3) {
                const Rgba corner = ReadPixel(left + x * size.factor, top + y * size.factor);
                const Rgba opposite =
                    ReadPixel(left + (x + 1) * size.factor - 1, top + (y + 1) * size.factor - 1);
                mismatches += corner != opposite ? 1 : 0;
            }
        }
        EXPECT_EQ(mismatches, 0);
        // The light falls on the picture, and the bars keep the clear colour.
        EXPECT_NE(
            ReadPixel(left + targetWidth * size.factor / 2, top + targetHeight * size.factor / 2),
            Opaque(90, 90, 90));
        if (size.letterboxed) {
            ExpectPixelNear(0, 0, 90, 90, 90);
        }
    }
}

TEST_F(RenderSystemTest, PixelPerfectTakesOnlyOne) {
    struct Case {
        const char* value;
        bool composes;
        const char* printed;
    };
    // Only "0" and "1" are accepted silently; any other value prints a warning and falls back to
    // drawing at window resolution.
    const Case cases[] = {
        {"0", false, ""},
        {"1", true, ""},
        {"yes", false,
         "graphics_pixelperfect must be 0 or 1, not \"yes\": drawing at window resolution\n"},
        {"2", false,
         "graphics_pixelperfect must be 0 or 1, not \"2\": drawing at window resolution\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        game.GetConfiguration()->Set("graphics_pixelperfect", c.value);
        std::unique_ptr<RenderSystem> system;
        // The warning is printed by the constructor, so construction happens inside PrintedBy.
        EXPECT_EQ(PrintedBy([&] { system = std::make_unique<RenderSystem>(&game, &stage); }),
                  c.printed);
        EXPECT_EQ(system->IsComposingPixelPerfect(), c.composes);
    }
}

TEST_F(RenderSystemTest, MarkerIsDrawnUnlitOverTheSpritesAndMovesWithItsEntity) {
    Entity* entity =
        AddSprite({0, 0}, 50, pictures.WriteFilled("red.png", 20, 20, Opaque(255, 0, 0)));
    auto* marker = entity->AddComponent<MarkerComponent>();
    marker->sprite = std::make_unique<lumo::Sprite>(game.GetSDLRenderer());
    marker->sprite->LoadFile(pictures.WriteFilled("green.png", 10, 10, Opaque(0, 255, 0)),
                             lumo::FILTER_NEAREST, 1, 1);
    AddCamera({0, 0});

    DrawFrameOver(Opaque(0, 0, 0));
    // The sprite under the ambient tint, the marker over it at full brightness.
    ExpectPixelNear(320, 180, 0, 255, 0);
    ExpectPixelNear(335, 180, 12, 0, 0);

    // One metre to the right, with the offset half a metre back.
    entity->GetComponentIfExists<PositionComponent>()->position = lumo::Vector2(1.0f, 0.0f);
    marker->offset = lumo::Vector2(-0.5f, 0.0f);
    DrawFrameOver(Opaque(0, 0, 0));
    ExpectPixelNear(340, 180, 0, 255, 0);
    // Nothing covers the old centre any more, so it shows the black background.
    ExpectPixelNear(320, 180, 0, 0, 0);
    ExpectPixelNear(375, 180, 12, 0, 0);
}
