#ifndef LUMO_GUI_PAGEDATA_H
#define LUMO_GUI_PAGEDATA_H

#include <memory>

namespace lumo {
class Properties;

namespace gui {

/// What a page is built from; shared between a page and its snapshots, never copied.
struct PageData {
    /// The page's settings by key; may be null.
    std::shared_ptr<lumo::Properties> pageProperties;
    void* userData = nullptr;  ///< not owned
};

}  // namespace gui
}  // namespace lumo

#endif
