// Any bytes as a command line, split into arguments at NUL bytes: nothing crashes, an error is
// one short line, and a parse without error holds only values the game can use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commandline.h"
#include "fuzzsupport.h"
#include "lumo/windowsize.h"

namespace {

// Each of the two quoted pieces at most 200 characters of 4 bytes, each escaped byte 4 bytes.
constexpr size_t _MAX_ERROR_LENGTH = 4000;

std::vector<std::string> SplitArguments(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    return arguments;
}

void CheckError(const std::string& error) {
    FuzzCheck(error.size() <= _MAX_ERROR_LENGTH, "an error line is longer than its limit");
    for (const char c : error) {
        const unsigned char byte = static_cast<unsigned char>(c);
        FuzzCheck(byte >= 0x20 && byte != 0x7F, "an error line holds a control character");
    }
}

void CheckCommandLine(const CommandLine& commandLine) {
    FuzzCheck(commandLine.width.has_value() == commandLine.height.has_value(),
              "a window size has only one side");
    if (commandLine.width) {
        FuzzCheck(lumo::IsUsableWindowSize(static_cast<int>(*commandLine.width),
                                           static_cast<int>(*commandLine.height)),
                  "an unusable window size was accepted");
    }
    FuzzCheck(!commandLine.benchmarkFrames || *commandLine.benchmarkFrames > 0,
              "a benchmark of no frames was accepted");
    FuzzCheck(!commandLine.displayMode || *commandLine.displayMode >= -1,
              "a display below -1 was accepted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CommandLineParse parse = ParseCommandLine(SplitArguments(data, size));
    if (parse.error.empty()) {
        CheckCommandLine(parse.commandLine);
    } else {
        CheckError(parse.error);
    }
    return 0;
}
