/*
 * Tests ParseCommandLine against tables of argument lists: accepted combinations with their parsed
 * fields, the run options, and refused input with the exact error text, including how control
 * characters are escaped and long arguments cut. It also checks that the help text begins with the
 * usage and adds the keys, that the usage lists every option with its placeholder, and that the
 * version line is a name followed by three numbers and nothing else.
 */
#include "commandline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// One accepted argument list with its expected fields; displayMode is nullopt without a mode
// option, -1 for --windowed, and for --fullscreen the display number, 0 when none is given.
struct GoodCase {
    std::vector<std::string> arguments;
    bool help;
    bool version;
    std::optional<int> displayMode;
    unsigned int width;  // 0: no size given
    unsigned int height;
    // Empty when no --config was given.
    std::string configPath;
};

TEST(CommandLine, GoodArguments) {
    // A value may follow its option as the next argument or after '=', where only the first '='
    // splits, so "--config=a=b" gives "a=b"; after --config the next argument is taken as the path
    // even when it looks like an option, and a trailing "--" is accepted.
    const GoodCase cases[] = {
        {{}, false, false, std::nullopt, 0, 0, ""},
        {{"--help"}, true, false, std::nullopt, 0, 0, ""},
        {{"-h"}, true, false, std::nullopt, 0, 0, ""},
        {{"--version"}, false, true, std::nullopt, 0, 0, ""},
        {{"-v"}, false, true, std::nullopt, 0, 0, ""},
        {{"--fullscreen"}, false, false, 0, 0, 0, ""},
        {{"--fullscreen=1"}, false, false, 1, 0, 0, ""},
        {{"--windowed"}, false, false, -1, 0, 0, ""},
        // The later of two modes wins, as GNU programs do.
        {{"--fullscreen", "--windowed"}, false, false, -1, 0, 0, ""},
        {{"--windowed", "--fullscreen=2"}, false, false, 2, 0, 0, ""},
        {{"--size", "800x600"}, false, false, std::nullopt, 800, 600, ""},
        {{"--size=320x16384"}, false, false, std::nullopt, 320, 16384, ""},
        {{"--size", "320x180"}, false, false, std::nullopt, 320, 180, ""},
        {{"--config", "my settings.cfg"}, false, false, std::nullopt, 0, 0, "my settings.cfg"},
        {{"--config=a=b"}, false, false, std::nullopt, 0, 0, "a=b"},
        {{"--config", "--windowed"}, false, false, std::nullopt, 0, 0, "--windowed"},
        {{"--fullscreen", "--size", "640x360", "--"}, false, false, 0, 640, 360, ""},
    };
    for (const GoodCase& c : cases) {
        const CommandLineParse parse = ParseCommandLine(c.arguments);
        // All cases share the same EXPECT lines, so the trace prints which argument list failed.
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ("", parse.error);
        EXPECT_EQ(c.help, parse.commandLine.showHelp);
        EXPECT_EQ(c.version, parse.commandLine.showVersion);
        EXPECT_EQ(c.displayMode, parse.commandLine.displayMode);
        // An absent size reads as 0, which no accepted size can be, since widths below 320 are
        // refused.
        EXPECT_EQ(c.width, parse.commandLine.width.value_or(0));
        EXPECT_EQ(c.height, parse.commandLine.height.value_or(0));
        EXPECT_EQ(c.configPath, parse.commandLine.configPath);
    }
}

// benchmarkIdleSeconds defaults to nullopt so cases without an idle benchmark can leave it out of
// their braces.
struct RunCase {
    std::vector<std::string> arguments;
    bool mute;
    bool pixelPerfect;
    std::optional<unsigned int> benchmarkFrames;
    std::optional<unsigned int> benchmarkIdleSeconds = std::nullopt;
};

TEST(CommandLine, RunOptions) {
    // The two benchmarks exclude each other: the later one is kept and the earlier one is cleared,
    // whichever order they come in.
    const RunCase cases[] = {
        {{}, false, false, std::nullopt},
        {{"--mute"}, true, false, std::nullopt},
        {{"--pixel-perfect"}, false, true, std::nullopt},
        {{"--benchmark", "300"}, false, false, 300},
        {{"--benchmark=1"}, false, false, 1},
        {{"--benchmark", "30", "--pixel-perfect", "--mute"}, true, true, 30},
        {{"--benchmark-idle", "5"}, false, false, std::nullopt, 5},
        {{"--benchmark-idle=3600", "--mute"}, true, false, std::nullopt, 3600},
        // Of the two benchmarks the last one counts.
        {{"--benchmark", "30", "--benchmark-idle", "5"}, false, false, std::nullopt, 5},
        {{"--benchmark-idle", "5", "--benchmark", "30"}, false, false, 30, std::nullopt},
    };
    for (const RunCase& c : cases) {
        const CommandLineParse parse = ParseCommandLine(c.arguments);
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ("", parse.error);
        EXPECT_EQ(c.mute, parse.commandLine.mute);
        EXPECT_EQ(c.pixelPerfect, parse.commandLine.pixelPerfect);
        EXPECT_EQ(c.benchmarkFrames, parse.commandLine.benchmarkFrames);
        EXPECT_EQ(c.benchmarkIdleSeconds, parse.commandLine.benchmarkIdleSeconds);
    }
}

TEST(CommandLine, BadArgumentsAreNamed) {
    // Each list expects one error line; the cases fix the bounds: sizes need 320 by 180 at least
    // and decimal digits only, 16384 is accepted and 16385 refused, --benchmark refuses 0 and
    // 1000000000, --benchmark-idle accepts 1 to 3600, and after "--" every argument is an
    // unexpected positional.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--help=yes"}, "option --help takes no value"},
        {{"--windowed=0"}, "option --windowed takes no value"},
        {{"--size"}, "option --size needs a value: WIDTHxHEIGHT"},
        {{"--config"}, "option --config needs a value: PATH"},
        {{"--config="}, "bad value '' for option --config"},
        {{"--size", "800"}, "bad value '800' for option --size"},
        {{"--size", "800x"}, "bad value '800x' for option --size"},
        {{"--size", "0x600"}, "bad value '0x600' for option --size"},
        // Smaller than the picture of 320 × 180.
        {{"--size", "100x100"}, "bad value '100x100' for option --size"},
        {{"--size", "319x180"}, "bad value '319x180' for option --size"},
        {{"--size", "320x179"}, "bad value '320x179' for option --size"},
        {{"--size", "16385x600"}, "bad value '16385x600' for option --size"},
        {{"--size", "-800x600"}, "bad value '-800x600' for option --size"},
        {{"--size", "8e2x600"}, "bad value '8e2x600' for option --size"},
        {{"--size", "99999999999x1"}, "bad value '99999999999x1' for option --size"},
        {{"--fullscreen=one"}, "bad value 'one' for option --fullscreen"},
        {{"--fullscreen=-1"}, "bad value '-1' for option --fullscreen"},
        {{"--fullscreen="}, "bad value '' for option --fullscreen"},
        {{"--mute=1"}, "option --mute takes no value"},
        {{"--pixel-perfect=0"}, "option --pixel-perfect takes no value"},
        {{"--benchmark"}, "option --benchmark needs a value: FRAMES"},
        {{"--benchmark", "0"}, "bad value '0' for option --benchmark"},
        {{"--benchmark", "x"}, "bad value 'x' for option --benchmark"},
        {{"--benchmark", "-5"}, "bad value '-5' for option --benchmark"},
        {{"--benchmark=1000000000"}, "bad value '1000000000' for option --benchmark"},
        {{"--benchmark-idle"}, "option --benchmark-idle needs a value: SECS"},
        {{"--benchmark-idle", "0"}, "bad value '0' for option --benchmark-idle"},
        {{"--benchmark-idle", "3601"}, "bad value '3601' for option --benchmark-idle"},
        {{"game.sav"}, "unexpected argument 'game.sav'"},
        {{"--", "--help"}, "unexpected argument '--help'"},
        // The first problem is the one reported.
        {{"--bogus", "--size", "1"}, "unknown option '--bogus'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.first));
        EXPECT_EQ(c.second, ParseCommandLine(c.first).error);
    }
}

// A bad argument prints the usage alone; --help adds the keys.
TEST(CommandLine, HelpIsTheUsageAndTheKeys) {
    const std::string help = GetHelp();
    // find returning 0 means the help starts with the whole usage text.
    EXPECT_EQ(0u, help.find(GetUsage()));
    for (const char* key :
         {"\nKeys:\n", "arrow keys", "  s  ", "Return", "Escape", "F11", "F12", "button A"}) {
        EXPECT_NE(std::string::npos, help.find(key)) << key;
    }
    // The usage printed after a bad argument must not carry the key list.
    EXPECT_EQ(std::string::npos, GetUsage().find("Keys:"));
}

// Concatenates count copies of text; a count of zero or less gives an empty string.
std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(CommandLine, AnEmptyValueIsRefusedHoweverItIsGiven) {
    // Unlike a missing value, which names the expected form, an empty argument given separately is
    // reported as a bad value, as "--config=" is.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--config", ""}, "bad value '' for option --config"},
        {{"--size", ""}, "bad value '' for option --size"},
        {{"--benchmark", ""}, "bad value '' for option --benchmark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.first));
        EXPECT_EQ(c.second, ParseCommandLine(c.first).error);
    }
}

// An error is one line that leaves the terminal as it was, however the argument looks.
TEST(CommandLine, ErrorsQuoteArgumentsWithControlCharactersEscapedAndCut) {
    // Exactly the limit: a 200-character argument shows whole, and one character more shows the
    // first 200 followed by '...'.
    const std::string twoHundred(200, 'a');
    // Tab and newline show as \t and \n, carriage return, escape, DEL and UTF-8 C1 controls as \x
    // with two lowercase hex digits per byte; the cut counts characters of the argument before
    // escaping, so 200 newlines show as 400 characters.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bad\noption"}, "unknown option '--bad\\noption'"},
        {{"--size", "1\tx2"}, "bad value '1\\tx2' for option --size"},
        {{"--size", "\x1b[31m1x\r"}, "bad value '\\x1b[31m1x\\x0d' for option --size"},
        {{"--size", "1x\x7f"}, "bad value '1x\\x7f' for option --size"},
        // A C1 control as UTF-8 is escaped; other characters stay as they are.
        {{std::string("x\xc2\x9b") + "2J"}, "unexpected argument 'x\\xc2\\x9b2J'"},
        {{"caf\xc3\xa9"}, "unexpected argument 'caf\xc3\xa9'"},
        {{twoHundred}, "unexpected argument '" + twoHundred + "'"},
        {{twoHundred + "b"}, "unexpected argument '" + twoHundred + "'..."},
        // Characters are counted, not bytes: a UTF-8 character is never cut in two.
        {{std::string(199, 'a') + "\xc3\xa9\xc3\xa9"},
         "unexpected argument '" + std::string(199, 'a') + "\xc3\xa9'..."},
        // A value of 128 KiB shows as its first 200 characters.
        {{"--size", std::string(128 * 1024, '\n')},
         "bad value '" + Repeated("\\n", 200) + "'... for option --size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.first));
        EXPECT_EQ(c.second, ParseCommandLine(c.first).error);
    }
}

TEST(CommandLine, UsageListsEveryOptionAndVersionNamesTheProgram) {
    const std::string usage = GetUsage();
    for (const char* option : {"-h, --help", "-v, --version", "--fullscreen[=DISPLAY]",
                               "--windowed", "--size WIDTHxHEIGHT", "--config PATH", "--mute",
                               "--pixel-perfect", "--benchmark FRAMES", "--benchmark-idle SECS"}) {
        EXPECT_NE(std::string::npos, usage.find(option)) << option;
    }
    // "pendra X.Y.Z" and nothing after it.
    unsigned int major = 0;
    unsigned int minor = 0;
    unsigned int patch = 0;
    char extra = '\0';
    // sscanf returns 3 only when all three numbers are read and nothing follows; any trailing
    // character fills extra and makes it 4.
    EXPECT_EQ(3, std::sscanf(GetVersionLine().c_str(), "pendra %u.%u.%u%c", &major, &minor, &patch,
                             &extra))
        << GetVersionLine();
}

}  // namespace
