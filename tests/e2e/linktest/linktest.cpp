// Uses one operation of each engine facility, so that a library the package leaves out shows as
// an undefined symbol at link time; run, it draws one frame of each and prints the version.
#include <lumo/animatedsprite.h>
#include <lumo/audio.h>
#include <lumo/framestatistics.h>
#include <lumo/game.h>
#include <lumo/gui/gui.h>
#include <lumo/gui/page.h>
#include <lumo/gui/pagefactory.h>
#include <lumo/gui/widgets/panel.h>
#include <lumo/gui/widgets/textbutton.h>
#include <lumo/line.h>
#include <lumo/properties.h>
#include <lumo/resourcefolder.h>
#include <lumo/sprite.h>
#include <lumo/texturelibrary.h>
#include <lumo/utils.h>
#include <lumo/version.h>
#include <world/components.h>
#include <world/entity.h>
#include <world/physicssystem.h>
#include <world/rendersystem.h>
#include <world/stage.h>

#include <cstdio>
#include <memory>

namespace {
// A fixed system font path; CreateFont loads it into font slot 0 in the constructor.
const char* const _FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Returns no page for every snapshot; it exists only so that Gui has a factory to hold.
class EmptyPageFactory : public lumo::gui::PageFactory {
public:
    std::shared_ptr<lumo::gui::Page> OnCreatePage(const lumo::gui::PageSnapshot&) override {
        return nullptr;
    }
};

class LinkTest : public lumo::Game {
public:
    // Both time steps are 8 ms, and the configuration file is looked for in the working directory.
    LinkTest() : lumo::Game("linktest.config", "lumo link test", false, 8, 8, false) {
        SetInternalResolution(320, 180);
        GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
        lumo::SetResourceFolder(LUMO_RESOURCE_FOLDER);
        CreateFont(0, _FONT, 10);
    }
    // Releases font slot 0, which the constructor filled.
    ~LinkTest() override { DeleteFont(0); }

    // Every facility is built, used and dropped inside one graphics step, so each frame repeats
    // the whole set.
    void OnStepGraphicsTime() override {
        lumo::AnimatedSprite sprite(GetSDLRenderer());
        // The sprite is filled with a plain colour rather than loaded, so it needs no picture on
        // disk.
        sprite.Fill(8, 8, {1.0f, 1.0f, 1.0f, 1.0f});
        sprite.AddSequence({lumo::AnimatedSpriteFrame(0, 0, 100)});
        // One physics step of time moves the single 100 ms frame on.
        sprite.StepTime(GetPhysicsTimeStep_ms());
        sprite.Draw(lumo::Spatial());
        lumo::Sprite text(GetSDLRenderer());
        // The text sprite uses font 0, so it depends on the font the constructor created.
        text.CreateText(GetFont(0), "lumo", {1.0f, 1.0f, 1.0f, 1.0f}, lumo::FILTER_NEAREST);
        text.Draw(lumo::Spatial());

        lumo::Audio audio;
        // The volume passes through Clamp so that the utilities are used as well.
        audio.SetVolume(lumo::Clamp(50.0f, 0.0f, 100.0f));
        audio.PlaySound(0);

        // The factory is declared before gui, so it is destroyed after gui and outlives every use
        // of it.
        EmptyPageFactory factory;
        lumo::gui::Gui gui(this, &factory, lumo::gui::GuiStyle());
        lumo::gui::Panel panel(this, &gui, lumo::SignedRectangle(0, 0, 40, 20));
        panel.AddView(std::make_shared<lumo::gui::TextButton>(
            this, &gui, lumo::SignedRectangle(0, 0, 30, 10), "ok", 0));
        // The button is added to the panel before layout, so LayoutVertically has a child to
        // place.
        panel.LayoutVertically();
        panel.Draw(lumo::SignedCoordinate());
        gui.ProcessInput(0, GetInput(0), GetInput(0));

        // The systems are made for this stage and registered with it before any entity is added.
        Stage stage(this);
        PhysicsSystem physics(this, &stage);
        RenderSystem render(this, &stage);
        stage.AddSystem(&physics);
        stage.AddSystem(&render);
        // These entities are created with new and are not deleted here; AddAndManageEntity
        // receives them.
        auto* camera = new Entity();
        camera->AddComponent<CameraComponent>();
        // The camera sits at z = 9.
        camera->AddComponent<PositionComponent>()->z = 9.0f;
        stage.AddAndManageEntity(camera);
        auto* ball = new Entity();
        ball->AddComponent<PositionComponent>();
        // The ball moves along x only, so the physics step has motion and a collision shape to
        // process.
        ball->AddComponent<MotionComponent>()->velocity = lumo::Vector2(1.0f, 0.0f);
        ball->AddComponent<CollisionComponent>();
        ball->AddComponent<LightComponent>();
        stage.AddAndManageEntity(ball);
        // One physics step runs before the graphics step that draws its result.
        stage.StepPhysicsTime();
        stage.StepGraphicsTime();
    }
};
}  // namespace

int main(int /*argc*/, char* /*argv*/[]) {
    // The property stores 2 and is read back at once, so the line runs from (0, 0) to (2, 0) and
    // its length of 2 becomes the one frame time summarised below.
    lumo::Properties properties;
    properties.Set("length", 2.0f);
    const lumo::Line line(lumo::Vector2(0.0f, 0.0f),
                          lumo::Vector2(properties.GetFloat("length", 0.0f), 0.0f));
    LinkTest game;
    // One physics step and one presented frame take the place of Run, so the program ends on its
    // own.
    game.RunPhysicsStep();
    game.PresentFrame();
    printf("%s\n",
           lumo::FormatFrameStatistics(lumo::SummarizeFrames({line.GetLength()}, 1.0)).c_str());
    // Counts the textures the shared library holds after that frame.
    printf("textures held: %zu\n", lumo::TextureLibrary::GetInstance()->GetTextures().size());
    printf("lumo %d.%d.%d\n", LUMO_VERSION_MAJOR, LUMO_VERSION_MINOR, LUMO_VERSION_PATCH);
    return 0;
}
