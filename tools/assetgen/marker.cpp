#include "marker.h"

#include <cstdlib>

namespace assetgen {

namespace {

constexpr int _WIDTH = 13;
constexpr int _HEIGHT = 7;
const Rgba _FILL{0.45f, 1.0f, 0.3f, 1.0f};
const Rgba _OUTLINE{0.04f, 0.2f, 0.04f, 1.0f};

// The arrow's rows narrow by one pixel a side from the full width at the top to a one-pixel tip.
bool IsInside(int x, int y) {
    if (x < 0 || y < 0 || x >= _WIDTH || y >= _HEIGHT) {
        return false;
    }
    const int halfWidth = _WIDTH / 2 - y;
    return std::abs(x - _WIDTH / 2) <= halfWidth;
}

bool IsEdge(int x, int y) {
    return !IsInside(x - 1, y) || !IsInside(x + 1, y) || !IsInside(x, y - 1) || !IsInside(x, y + 1);
}

}  // namespace

Canvas DrawPlayerMarker() {
    Canvas canvas(_WIDTH, _HEIGHT);
    for (int y = 0; y < _HEIGHT; ++y) {
        for (int x = 0; x < _WIDTH; ++x) {
            if (IsInside(x, y)) {
                canvas.Set(x, y, IsEdge(x, y) ? _OUTLINE : _FILL);
            }
        }
    }
    return canvas;
}

}  // namespace assetgen
