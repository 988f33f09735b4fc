/*
 * Turns the program's arguments into a CommandLine record and builds the usage, help and version
 * texts. One option table, built once by GetOptions, drives both sides. ParseCommandLine walks the
 * arguments left to right, and FindOption matches each one against the table by "--name", "-c" or
 * "--name=value". ApplyOption then fetches the value and hands it to the option's apply function,
 * which checks it and sets fields. Parsing stops at the first error, returned as one line with the
 * offending argument passed through Quote.
 */
#include "commandline.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "lumo/windowsize.h"
#include "pendrapicture.h"

namespace {

// An optional value is taken only when attached as "--name=VALUE"; a required one may also be the
// next argument.
enum e_OptionValue { VALUE_NONE, VALUE_OPTIONAL, VALUE_REQUIRED };

// The most characters of an argument that an error line repeats.
constexpr size_t _MAX_QUOTED_CHARACTERS = 200;

// UTF-8 continuation bytes belong to the character before them.
bool StartsCharacter(unsigned char c) {
    // Bytes of the form 10xxxxxx continue a multibyte sequence, and every other byte begins a
    // character, so "é" (C3 A9) counts once.
    return (c & 0xC0) != 0x80;
}

std::string HexByte(unsigned char c) {
    static const char* const digits = "0123456789abcdef";
    // The high nibble, then the low one: 0x1B becomes "\x1b".
    return std::string("\\x") + digits[c >> 4] + digits[c & 0xF];
}

// The control characters of ASCII, DEL, and those of Latin-1 (C1) as UTF-8 writes them: a
// terminal acts on all of them instead of showing them.
size_t ControlCharacterLength(const std::string& text, size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    // Bytes below 0x20 and DEL are one byte each; the returned length tells Quote how many bytes
    // to escape.
    if (c < 0x20 || c == 0x7F) {
        return 1;
    }
    // U+0080 … U+009F are encoded as C2 80 … C2 9F; the bounds check keeps a trailing C2 from
    // reading past the end. Printable text returns 0.
    const bool c1 = c == 0xC2 && at + 1 < text.size() &&
                    static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[at + 1]) <= 0x9F;
    return c1 ? 2 : 0;
}

// The argument in single quotes for an error line that stays one line and leaves the terminal
// as it was: control characters written as \n, \t or \xHH, and cut after
// _MAX_QUOTED_CHARACTERS characters.
std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    size_t characters = 0;
    for (size_t at = 0; at < argument.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(argument[at]);
        // Only lead bytes are counted, so the cut never splits a character; the 201st character
        // ends the quote with "..." after the closing quote.
        if (StartsCharacter(c) && ++characters > _MAX_QUOTED_CHARACTERS) {
            return quoted + "'...";
        }
        const size_t control = ControlCharacterLength(argument, at);
        // Newline and tab are tested before the generic control case, so they get their short
        // escapes even though ControlCharacterLength also reports them.
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (control > 0) {
            for (size_t i = 0; i < control; ++i) {
                quoted += HexByte(static_cast<unsigned char>(argument[at + i]));
            }
            // Skips the second byte of a C1 pair, which has already been written as \xHH.
            at += control - 1;
        } else {
            quoted += argument[at];
        }
    }
    return quoted + "'";
}

// One option; apply returns false for a value it cannot use.
struct Option {
    const char* longName;
    char shortName;  // '\0' for none
    e_OptionValue value;
    const char* valueName;
    const char* help;
    bool (*apply)(CommandLine& commandLine, const std::string& value);
};

// A whole decimal number from 0 to max, without sign or spaces.
bool ParseNumber(const std::string& text, unsigned long max, unsigned long& number) {
    // At most 9 digits keeps the number below 10^9, so strtoul cannot overflow even a 32-bit
    // unsigned long. Signs, spaces and "" are all rejected.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos) {
        return false;
    }
    number = std::strtoul(text.c_str(), nullptr, 10);
    // With max 255, "256" parses but fails here.
    return number <= max;
}

bool ApplyFullscreen(CommandLine& commandLine, const std::string& value) {
    unsigned long display = 0;
    // Plain "--fullscreen" brings an empty value, which means display 0.
    if (!value.empty() && !ParseNumber(value, 255, display)) {
        return false;
    }
    // 0 … 255 pick a display; "--windowed" sets -1 instead.
    commandLine.displayMode = static_cast<int>(display);
    return true;
}

bool ApplySize(CommandLine& commandLine, const std::string& value) {
    // Splits at the first 'x': "1280x720" gives "1280" and "720". "x720", "1280x" and "1x2x3" all
    // fail in ParseNumber.
    const size_t x = value.find('x');
    unsigned long width = 0;
    unsigned long height = 0;
    if (x == value.npos || !ParseNumber(value.substr(0, x), 100000, width) ||
        !ParseNumber(value.substr(x + 1), 100000, height) ||
        !lumo::IsUsableWindowSize(static_cast<int>(width), static_cast<int>(height)) ||
        width < _PENDRA_PICTURE_WIDTH || height < _PENDRA_PICTURE_HEIGHT) {
        return false;
    }
    commandLine.width = static_cast<unsigned int>(width);
    commandLine.height = static_cast<unsigned int>(height);
    return true;
}

bool ApplyBenchmark(CommandLine& commandLine, const std::string& value) {
    unsigned long frames = 0;
    if (!ParseNumber(value, 100000000, frames) || frames == 0) {
        return false;
    }
    commandLine.benchmarkFrames = static_cast<unsigned int>(frames);
    // The two benchmark options exclude each other, so whichever comes later on the line wins.
    commandLine.benchmarkIdleSeconds.reset();
    return true;
}

bool ApplyBenchmarkIdle(CommandLine& commandLine, const std::string& value) {
    unsigned long seconds = 0;
    if (!ParseNumber(value, 3600, seconds) || seconds == 0) {
        return false;
    }
    commandLine.benchmarkIdleSeconds = static_cast<unsigned int>(seconds);
    // Clears the frame count set by an earlier "--benchmark".
    commandLine.benchmarkFrames.reset();
    return true;
}

const std::vector<Option>& GetOptions() {
    // The table's order is the order of the usage lines.
    static const std::vector<Option> options{
        {"help", 'h', VALUE_NONE, "", "show this help and exit",
         [](CommandLine& c, const std::string&) {
             c.showHelp = true;
             return true;
         }},
        {"version", 'v', VALUE_NONE, "", "show the version and exit",
         [](CommandLine& c, const std::string&) {
             c.showVersion = true;
             return true;
         }},
        {"fullscreen", '\0', VALUE_OPTIONAL, "DISPLAY",
         "fill the screen of display DISPLAY (default 0)", ApplyFullscreen},
        {"windowed", '\0', VALUE_NONE, "", "play in a window",
         [](CommandLine& c, const std::string&) {
             c.displayMode = -1;
             return true;
         }},
        {"size", '\0', VALUE_REQUIRED, "WIDTHxHEIGHT",
         "window size in pixels, at least 320x180, e.g. 1280x720", ApplySize},
        {"config", '\0', VALUE_REQUIRED, "PATH", "read and write the settings in the file PATH",
         [](CommandLine& c, const std::string& value) {
             c.configPath = value;
             return true;
         }},
        {"mute", '\0', VALUE_NONE, "", "no sound this run (the volume setting stays)",
         [](CommandLine& c, const std::string&) {
             c.mute = true;
             return true;
         }},
        {"pixel-perfect", '\0', VALUE_NONE, "",
         "compose the arena at 320x180 and scale it up (saved)",
         [](CommandLine& c, const std::string&) {
             c.pixelPerfect = true;
             return true;
         }},
        {"benchmark", '\0', VALUE_REQUIRED, "FRAMES",
         "run the arena for FRAMES frames, print their timing and exit (saves nothing)",
         ApplyBenchmark},
        {"benchmark-idle", '\0', VALUE_REQUIRED, "SECS",
         "time the untouched main menu's CPU use for SECS seconds and exit (saves nothing)",
         ApplyBenchmarkIdle},
    };
    return options;
}

const Option* FindOption(const std::string& argument, std::string& attachedValue,
                         bool& hasAttachedValue) {
    hasAttachedValue = false;
    for (const Option& option : GetOptions()) {
        const std::string longForm = std::string("--") + option.longName;
        // Short forms match only exactly, so "-h5" is an unknown option rather than "-h" with a
        // value.
        if (argument == longForm ||
            (option.shortName != '\0' && argument == std::string("-") + option.shortName)) {
            return &option;
        }
        // The '=' must follow the full long name, so "--sizes" never matches "--size". A shorter
        // argument compares unequal here and is skipped.
        if (argument.compare(0, longForm.size() + 1, longForm + "=") == 0) {
            attachedValue = argument.substr(longForm.size() + 1);
            hasAttachedValue = true;
            return &option;
        }
    }
    return nullptr;
}

// A value after an option that takes none, or a missing required one, is an error.
std::string ApplyOption(const Option& option, const std::vector<std::string>& arguments,
                        size_t& index, const std::string& attachedValue, bool hasAttachedValue,
                        CommandLine& commandLine) {
    const std::string name = std::string("--") + option.longName;
    std::string value = attachedValue;
    if (option.value == VALUE_NONE && hasAttachedValue) {
        return "option " + name + " takes no value";
    }
    if (option.value == VALUE_REQUIRED && !hasAttachedValue) {
        // The next argument is taken whatever it looks like, even "--mute"; advancing index makes
        // the main loop skip it.
        if (index + 1 >= arguments.size()) {
            return "option " + name + " needs a value: " + option.valueName;
        }
        value = arguments[++index];
    }
    // "--config=" and "--config ''" name nothing, which no option takes.
    const bool valueGiven = hasAttachedValue || option.value == VALUE_REQUIRED;
    if ((valueGiven && value.empty()) || !option.apply(commandLine, value)) {
        return "bad value " + Quote(value) + " for option " + name;
    }
    return "";
}

// "  FORM  TEXT", the texts of every line in one column.
std::string FormatHelpLine(std::string form, const std::string& text) {
    // Pads the form to at least 30 columns and always adds at least two spaces: "  -h, --help" (12
    // characters) becomes 30 wide.
    form.resize(std::max<size_t>(form.size() + 2, 30), ' ');
    return form + text + "\n";
}

std::string FormatOptionForm(const Option& option) {
    // Six spaces stand in for "  -h, " so long names line up whether or not a short name exists.
    std::string form = option.shortName != '\0' ? std::string("  -") + option.shortName + ", "
                                                : std::string("      ");
    form += std::string("--") + option.longName;
    if (option.value == VALUE_OPTIONAL) {
        form += std::string("[=") + option.valueName + "]";
    } else if (option.value == VALUE_REQUIRED) {
        form += std::string(" ") + option.valueName;
    }
    return form;
}

}  // namespace

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParse parse;
    // The loop ends as soon as an error is set, so only the first problem is reported.
    for (size_t index = 0; index < arguments.size() && parse.error.empty(); ++index) {
        const std::string& argument = arguments[index];
        // "--" ends the options. The program takes no plain arguments, so anything after it is an
        // error, while a trailing "--" is accepted.
        if (argument == "--") {
            if (index + 1 < arguments.size()) {
                parse.error = "unexpected argument " + Quote(arguments[index + 1]);
            }
            break;
        }
        std::string attachedValue;
        bool hasAttachedValue = false;
        const Option* option = FindOption(argument, attachedValue, hasAttachedValue);
        if (option == nullptr) {
            // "-x" or "--foo" counts as an unknown option; "-" alone or "foo" counts as an
            // unexpected argument.
            parse.error = argument.size() > 1 && argument[0] == '-'
                              ? "unknown option " + Quote(argument)
                              : "unexpected argument " + Quote(argument);
            break;
        }
        // May advance index past a value it consumed; an empty result keeps the loop going.
        parse.error = ApplyOption(*option, arguments, index, attachedValue, hasAttachedValue,
                                  parse.commandLine);
    }
    return parse;
}

std::string GetUsage() {
    std::string usage = "usage: pendra [OPTION]...\n";
    for (const Option& option : GetOptions()) {
        usage += FormatHelpLine(FormatOptionForm(option), option.help);
    }
    return usage;
}

std::string GetHelp() {
    static const std::pair<const char*, const char*> keys[] = {
        {"arrow keys", "steer; move the menu focus"},
        {"s", "dash"},
        {"Return", "confirm"},
        {"Escape", "back; pause the arena"},
        {"Alt+Enter, F11", "fullscreen, or back to the window"},
        {"F12", "quit"},
    };
    // The help text is the usage lines followed by a key table in the same column layout.
    std::string help = GetUsage() + "Keys:\n";
    for (const auto& key : keys) {
        help += FormatHelpLine(std::string("  ") + key.first, key.second);
    }
    return help + "A game controller steers with its left stick and dashes with button A.\n";
}

std::string GetVersionLine() {
    return std::string("pendra ") + PENDRA_VERSION;
}
