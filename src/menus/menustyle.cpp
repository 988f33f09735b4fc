/*
 * Returns the menu GuiStyle filled by hand: four-colour sets for the panel and for idle, focussed
 * and pressed buttons, plus the text and spare colours. Each component is an RGB float from 0 to
 * 1, and the other GuiStyle fields keep their defaults.
 */
#include "menus/menustyle.h"

lumo::gui::GuiStyle MakeMenuStyle() {
    lumo::gui::GuiStyle style;
    style.panelColors = {
        {0.2f, 0.25f, 0.3f}, {1.0f, 0.8f, 0.7f}, {0.5f, 0.55f, 0.6f}, {0.1f, 0.12f, 0.14f}};
    style.buttonIdleColors = {
        {0.4f, 0.45f, 0.5f}, {1.0f, 0.8f, 0.7f}, {0.7f, 0.75f, 0.8f}, {0.15f, 0.18f, 0.21f}};
    // Focussed and pressed buttons have one colour on all four edges: no bevel.
    style.buttonFocussedColors = {
        {0.4f, 0.6f, 0.8f}, {1.0f, 0.5f, 0.3f}, {0.7f, 0.9f, 1.0f}, {0.7f, 0.9f, 1.0f}};
    style.buttonPressedColors = {
        {0.8f, 0.9f, 1.0f}, {0.6f, 0.4f, 0.3f}, {0.7f, 0.9f, 1.0f}, {0.7f, 0.9f, 1.0f}};
    style.textColor = {0.9f, 0.9f, 1.0f};
    style.spareColor = {0.4f, 0.4f, 0.2f};
    return style;
}
