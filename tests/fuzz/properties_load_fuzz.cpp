// Any bytes as a configuration file: nothing crashes, the store holds only entries the format
// can express, and loading what was saved gives the same entries again.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzzsupport.h"
#include "lumo/properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string input = folder.File("input.config");
    const std::string saved = folder.File("saved.config");
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    lumo::Properties loaded;
    loaded.LoadFile(input);
    for (const auto& entry : loaded.GetProperties()) {
        FuzzCheck(IsExpressible(entry.first) && IsExpressible(entry.second),
                  "a loaded key or value is empty or holds a double quote or line break");
    }
    loaded.SaveFile(saved);
    lumo::Properties reloaded;
    reloaded.LoadFile(saved);
    FuzzCheck(reloaded.GetProperties() == loaded.GetProperties(),
              "load, save and load again changed the entries");
    return 0;
}
