#ifndef LUMO_GUI_GUISTYLE_H
#define LUMO_GUI_GUISTYLE_H

#include <array>
#include <cstdint>

namespace lumo {
namespace gui {

/// The colours of one bevelled rectangle: red, green, blue, each 0 to 1.
struct ShadedColorSet {
    /// The inside.
    std::array<float, 3> fillColor{};
    std::array<float, 3> spareColor{};      ///< carried along; nothing draws it
    std::array<float, 3> lightEdgeColor{};  ///< top and left strips
    std::array<float, 3> darkEdgeColor{};   ///< bottom and right strips
};

/// Copied by value into the Gui. The creator of the Gui fills every colour; until then they are
/// black.
struct GuiStyle {
    /// Panels.
    ShadedColorSet panelColors;
    /// Buttons neither focussed nor pressed.
    ShadedColorSet buttonIdleColors;
    /// The focussed button.
    ShadedColorSet buttonFocussedColors;
    /// The button while confirm is held on it.
    ShadedColorSet buttonPressedColors;
    /// Button labels.
    std::array<float, 3> textColor{};
    std::array<float, 3> spareColor{};  ///< nothing reads it
    int32_t margin = 2;                 ///< internal pixels between a panel's edge and its children
    int32_t spacing = 1;                ///< internal pixels between stacked children
};

}  // namespace gui
}  // namespace lumo

#endif
