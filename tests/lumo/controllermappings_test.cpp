/*
 * Tests loading SDL game-controller mapping files. A virtual joystick that SDL has no mapping for
 * becomes a game controller once a file line names its GUID for this platform. A missing file is
 * silent and gives 0, while a path that can't be read as mappings gives -1 and one line. Game
 * reads gamecontrollerdb.txt beside its settings file when it starts, so a joystick attached later
 * opens as a controller.
 */
#include "lumo/controllermappings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/stdoutcapture.h"
#include "common/tempfolder.h"
#include "lumo/game.h"

namespace {

// A joystick that SDL knows no mapping for: not a game controller until a file names it.
int AttachUnmappedJoystick() {
    SDL_VirtualJoystickDesc desc;
    // Every field of the descriptor that is not set below stays zero.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 4;
    // The vendor and product ids go into the device's GUID, which MappingLine reads back.
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "Pendra unmapped stick";
    // The result is the device index, or negative when SDL refuses; callers check it against 0.
    return SDL_JoystickAttachVirtualEx(&desc);
}

std::string MappingLine(int deviceIndex, const std::string& name) {
    char guid[64];
    // 64 bytes hold the GUID's hex text and its terminator.
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof(guid));
    // A file's lines count only for the platform they name.
    return std::string(guid) + "," + name + ",a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:" +
           SDL_GetPlatform() + ",\n";
}

class ControllerMappings : public testing::Test {
protected:
    ControllerMappings() {
        // Background events let joystick events arrive without a focused window.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        EXPECT_EQ(0, SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER));
    }
    ~ControllerMappings() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    TempFolder folder;
};

TEST_F(ControllerMappings, AFileMakesAJoystickAGameController) {
    const int deviceIndex = AttachUnmappedJoystick();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    ASSERT_FALSE(SDL_IsGameController(deviceIndex));
    const std::string path = folder.File("gamecontrollerdb.txt");
    std::ofstream(path) << "# a comment line\n" << MappingLine(deviceIndex, "Mapped stick");

    // The result counts the mappings added: the comment line adds none, the mapping line adds one.
    EXPECT_EQ(PrintedBy([&] { EXPECT_EQ(1, lumo::LoadControllerMappings(path)); }), "");
    EXPECT_TRUE(SDL_IsGameController(deviceIndex));
    EXPECT_STREQ("Mapped stick", SDL_GameControllerNameForIndex(deviceIndex));
    // Detaching keeps the virtual joystick from reaching later tests.
    SDL_JoystickDetachVirtual(deviceIndex);
}

TEST_F(ControllerMappings, NoFileIsSilentAndAnUnusableOneIsOneLine) {
    EXPECT_EQ(PrintedBy([&] {
                  EXPECT_EQ(0, lumo::LoadControllerMappings(folder.File("gamecontrollerdb.txt")));
              }),
              "");
    // A directory at the path cannot be read as a mapping file, which gives the failing case.
    std::filesystem::create_directory(folder.File("folder"));
    int loaded = 0;
    const std::string printed =
        PrintedBy([&] { loaded = lumo::LoadControllerMappings(folder.File("folder")); });
    EXPECT_EQ(-1, loaded);
    EXPECT_EQ(0u,
              printed.find("could not load controller mappings " + folder.File("folder") + ": "))
        << printed;
    EXPECT_EQ(1, std::count(printed.begin(), printed.end(), '\n'));
}

// The player's file beside the settings file is read at start, so a joystick it names opens as a
// game controller.
TEST_F(ControllerMappings, TheGameReadsTheFileBesideItsSettings) {
    int deviceIndex = AttachUnmappedJoystick();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    // Only the GUID is needed, so the joystick is detached again and attached only once the game
    // has started.
    std::ofstream(folder.File("gamecontrollerdb.txt")) << MappingLine(deviceIndex, "Player's");
    SDL_JoystickDetachVirtual(deviceIndex);

    lumo::Game game(folder.File("test.config"), "mappings", false, 0, 8);
    deviceIndex = AttachUnmappedJoystick();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    // Polling handles the attach event, and the joystick opens as a controller because the game
    // has loaded the mapping.
    game.PollEvents();
    EXPECT_EQ(1u, game.GetNumJoyControllers());
    SDL_JoystickDetachVirtual(deviceIndex);
    // Polling after the detach lets the game handle the removal before it is destroyed.
    game.PollEvents();
}

}  // namespace
