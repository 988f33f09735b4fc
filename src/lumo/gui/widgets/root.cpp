#include "lumo/gui/widgets/root.h"

#include <algorithm>
#include <cassert>

namespace lumo {
namespace gui {

Root::Root(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle)
    : Container(game, gui, rectangle) {}

void Root::RemoveView(std::shared_ptr<View> view) {
    const auto found = std::find(views.begin(), views.end(), view);
    assert(found != views.end() && "Root::RemoveView: the view is not a child of this root");
    const auto index = static_cast<unsigned int>(found - views.begin());
    if (index == selectedIndex) {
        selectedIndex = 0;
    } else if (index < selectedIndex) {
        --selectedIndex;
    }
    views.erase(found);
}

}  // namespace gui
}  // namespace lumo
