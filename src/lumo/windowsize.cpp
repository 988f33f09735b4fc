#include "lumo/windowsize.h"

namespace lumo {

namespace {

// SDL refuses to create windows above this size.
const int _MAX_WINDOW_EXTENT = 16384;

}  // namespace

bool IsUsableWindowSize(int width, int height) {
    return width > 0 && width <= _MAX_WINDOW_EXTENT && height > 0 && height <= _MAX_WINDOW_EXTENT;
}

}  // namespace lumo
