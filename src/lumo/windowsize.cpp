/*
 * Checks that both window sides lie from 1 to _MAX_WINDOW_EXTENT inclusive.
 */
#include "lumo/windowsize.h"

namespace lumo {

bool IsUsableWindowSize(int width, int height) {
    return width > 0 && width <= _MAX_WINDOW_EXTENT && height > 0 && height <= _MAX_WINDOW_EXTENT;
}

}  // namespace lumo
