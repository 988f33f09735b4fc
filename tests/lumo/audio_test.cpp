/*
 * Tests the audio wrapper on the SDL that a test game starts. Without a device it prints one line,
 * and every later call stays silent. Missing, malformed and non-regular sound files give one line
 * each. A volume percent is clamped to 0–100 and passed to the mixer, and muting holds back
 * playback until unmuted. The fixture's destructor sets the driver back to dummy, so a driver
 * named by one test never reaches the next.
 */
#include "lumo/audio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/stdoutcapture.h"
#include "common/tempfolder.h"
#include "common/testgame.h"

namespace {

// SDL started by a test game; the audio driver is SDL's dummy one unless a test names another.
class AudioTest : public testing::Test {
protected:
    AudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    TestGame game;
};

TEST_F(AudioTest, WithoutADeviceOneLineAndSilenceAfterwards) {
    // The unknown driver is set after the fixture is built and before Audio is made, so only
    // Audio's own opening of a device meets it.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::unique_ptr<lumo::Audio> audio;
    const std::string printed = PrintedBy([&] { audio = std::make_unique<lumo::Audio>(); });
    // find returns 0 only when the message starts the output; the text after the colon is SDL's
    // error and is left unchecked.
    EXPECT_EQ(0u, printed.find("no audio device, playing without sound: ")) << printed;
    EXPECT_EQ(1, std::count(printed.begin(), printed.end(), '\n')) << printed;
    EXPECT_FALSE(audio->IsAvailable());
    // Once opening has failed, loading (even a missing file), playing, setting the volume and
    // destroying the object all print nothing.
    EXPECT_EQ("", PrintedBy([&] {
                  audio->LoadSound(0, "sfx/dash.wav");
                  audio->LoadSound(1, "sfx/missing.wav");
                  audio->PlaySound(0);
                  audio->SetVolume(50);
                  audio.reset();
              }));
}

TEST_F(AudioTest, MissingOrBrokenFilesAreOneLineEachAndSilence) {
    TempFolder folder;
    const std::string broken = folder.File("broken.wav");
    std::ofstream(broken) << "RIFF, but not a sound";
    // The cases give paths relative to res because the expected messages show LoadSound putting
    // res/ in front of them.
    const std::string brokenFromRes = std::filesystem::relative(broken, "res").string();
    // Either would once hang the game or fill its memory without end.
    ASSERT_EQ(0, mkfifo(folder.File("fifo.wav").c_str(), 0600));
    // A FIFO and a link to /dev/zero are both not regular files, which is what their expected
    // messages name.
    const std::string fifoFromRes = std::filesystem::relative(folder.File("fifo.wav"), "res");
    std::filesystem::create_symlink("/dev/zero", folder.File("zero.wav"));
    const std::string zeroFromRes = std::filesystem::relative(folder.File("zero.wav"), "res");
    lumo::Audio audio;
    ASSERT_TRUE(audio.IsAvailable());
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {"sfx/dash.wav", ""},
        {"sfx/missing.wav", "could not load sound file res/sfx/missing.wav: "},
        {brokenFromRes, "could not load sound file res/" + brokenFromRes + ": "},
        {fifoFromRes, "could not load sound file res/" + fifoFromRes + ": not a regular file\n"},
        {zeroFromRes, "could not load sound file res/" + zeroFromRes + ": not a regular file\n"},
    };
    // Ids count up from 0, so every case loads under an id that no earlier case used.
    int id = 0;
    for (const auto& c : cases) {
        const std::string printed = PrintedBy([&] {
            audio.LoadSound(id, c.path);
            // Playing is captured as well, so playing an id whose load failed must also print
            // nothing beyond the one load line.
            audio.PlaySound(id);
        });
        if (c.message.empty()) {
            EXPECT_EQ("", printed);
        } else {
            EXPECT_EQ(0u, printed.find(c.message)) << printed;
            EXPECT_EQ(1, std::count(printed.begin(), printed.end(), '\n')) << printed;
        }
        ++id;
    }
    EXPECT_EQ("", PrintedBy([&] { audio.PlaySound(99); }));  // never loaded
}

TEST_F(AudioTest, VolumeIsClampedAndReachesTheMixer) {
    lumo::Audio audio;
    ASSERT_TRUE(audio.IsAvailable());
    const struct {
        int percent;
        int expected;
        int mixerVolume;
    } cases[] = {{80, 80, 102}, {150, 100, MIX_MAX_VOLUME}, {-5, 0, 0}, {50, 50, 64}};
    for (const auto& c : cases) {
        audio.SetVolume(c.percent);
        EXPECT_EQ(c.expected, audio.GetVolume()) << c.percent;
        // A volume of -1 only reads back the channels' volume without changing it.
        EXPECT_EQ(c.mixerVolume, Mix_Volume(-1, -1)) << c.percent;
    }
}

TEST_F(AudioTest, MutedPlaysNothingUntilUnmuted) {
    lumo::Audio audio;
    ASSERT_TRUE(audio.IsAvailable());
    audio.LoadSound(0, "sfx/round_won.wav");
    audio.SetMuted(true);
    audio.PlaySound(0);
    // Mix_Playing(-1) counts the channels playing; while muted, PlaySound starts none.
    EXPECT_EQ(0, Mix_Playing(-1));
    audio.SetMuted(false);
    audio.PlaySound(0);
    EXPECT_EQ(1, Mix_Playing(-1));
}

}  // namespace
