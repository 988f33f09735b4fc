#ifndef LUMO_GUI_SETTINGVALUES_H
#define LUMO_GUI_SETTINGVALUES_H

#include <cstddef>
#include <string>
#include <vector>

#include "lumo/settings.h"

namespace lumo {
namespace gui {

/// What a setting row offers for a declared setting: the values as the file writes them, in
/// the order the row steps through them, and the position of the one the setting holds.
struct SettingValues {
    /// Stored texts, e.g. "0" … "100" or "calm", "normal", "fierce".
    std::vector<std::string> stored;
    /// Position in stored of the setting's value now.
    size_t current = 0;
};

/// A number (of a range short enough to list): minimum to maximum by step, with the value held put
/// in its place when it lies between two steps; on or off: "0" and "1"; a choice: its words; a
/// name: only the value held. Reads the setting, so a refused stored value is reported and its
/// fallback offered.
SettingValues ListSettingValues(const lumo::Settings& settings, const std::string& key);

}  // namespace gui
}  // namespace lumo

#endif
