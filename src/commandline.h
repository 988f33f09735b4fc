#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <optional>
#include <string>
#include <vector>

// What the player asked for on the command line; unset fields keep the configuration's choice.
struct CommandLine {
    bool showHelp = false;
    bool showVersion = false;
    // Display index for fullscreen, or -1 for a window; the last of --fullscreen and --windowed.
    std::optional<int> displayMode;
    // Window size in context pixels.
    std::optional<unsigned int> width;
    std::optional<unsigned int> height;
    // The settings file; empty for the usual place.
    std::string configPath;
    // No sound this run; the volume setting stays as it is.
    bool mute = false;
    // Turns the pixel-perfect composition on, saved like the setting.
    bool pixelPerfect = false;
    // Frames to measure in the arena, then exit; nothing is saved in that run.
    std::optional<unsigned int> benchmarkFrames;
    // Seconds to measure the untouched main menu, then exit; nothing is saved in that run. Of
    // the two benchmarks the last one given counts.
    std::optional<unsigned int> benchmarkIdleSeconds;
};

struct CommandLineParse {
    CommandLine commandLine;
    // One line naming the unknown option or bad value; empty when the arguments were good.
    std::string error;
};

// arguments: the command line without the program's name, in GNU style ("--size 800x600",
// "--size=800x600", "-h", "--" ends the options).
CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments);

// The option list, one line per option, for --help and after a bad argument.
std::string GetUsage();
// What --help prints: the option list, then the default keys and the controller's buttons.
std::string GetHelp();
// "pendra X.Y.Z".
std::string GetVersionLine();

#endif
