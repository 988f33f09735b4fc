// Entries set through the API, then saved and loaded into a fresh store: every entry the format
// can hold (non-empty, no double quote, CR or LF) comes back identical, and nothing else appears.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "lumo/properties.h"

namespace {

constexpr size_t _MAX_TEXT_LENGTH = 64;

void ApplyOneOperation(FuzzedDataProvider& provider, lumo::Properties& properties) {
    const std::string key = provider.ConsumeRandomLengthString(_MAX_TEXT_LENGTH);
    switch (provider.ConsumeIntegralInRange(0, 3)) {
        case 0:
            properties.Set(key, provider.ConsumeRandomLengthString(_MAX_TEXT_LENGTH));
            break;
        case 1:
            properties.Set(key, provider.ConsumeFloatingPoint<float>());
            break;
        case 2:
            properties.SetBool(key, provider.ConsumeBool());
            break;
        default:
            properties.Remove(key);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string path = folder.File("pendra.config");
    FuzzedDataProvider provider(data, size);
    lumo::Properties saved;
    while (provider.remaining_bytes() > 0) {
        ApplyOneOperation(provider, saved);
    }
    saved.SaveFile(path);

    lumo::Properties loaded;
    loaded.LoadFile(path);
    size_t expressible = 0;
    for (const auto& entry : saved.GetProperties()) {
        if (IsExpressible(entry.first) && IsExpressible(entry.second)) {
            ++expressible;
            FuzzCheck(loaded.Get(entry.first, "") == entry.second,
                      "an entry did not come back identical");
        }
    }
    FuzzCheck(loaded.GetProperties().size() == expressible, "loading found entries never set");
    return 0;
}
