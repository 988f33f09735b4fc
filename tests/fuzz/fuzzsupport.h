#ifndef TESTS_FUZZ_FUZZSUPPORT_H
#define TESTS_FUZZ_FUZZSUPPORT_H

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// A private folder for one fuzzer process, removed at its end. It lives in memory when the
// system offers /dev/shm: every input is written, saved with fsync and read back.
class FuzzFolder {
public:
    FuzzFolder() {
        const bool inMemory = std::filesystem::is_directory("/dev/shm");
        std::string pattern = inMemory ? "/dev/shm/pendra_fuzz_XXXXXX" : "/tmp/pendra_fuzz_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            perror("cannot create the fuzzer's folder");
            abort();
        }
        folder = pattern;
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    std::string File(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder;
};

// Stops the fuzzer with a message; libFuzzer keeps the input that got here.
inline void FuzzCheck(bool holds, const char* what) {
    if (!holds) {
        fprintf(stderr, "broken: %s\n", what);
        abort();
    }
}

// What the configuration format can hold as a key or a value.
inline bool IsExpressible(const std::string& text) {
    return !text.empty() && text.find_first_of("\"\r\n") == std::string::npos;
}

#endif
