#ifndef LUMO_PROJECTION_H
#define LUMO_PROJECTION_H

#include "lumo/coordinate.h"
#include "lumo/spatial.h"
#include "lumo/vector2.h"

namespace lumo {

/// A ground point (metres) to its screen point (pixels of the renderer's output) inside viewport.
Vector2 WorldToScreenVector(const Vector2& world, const Rectangle& viewport, const Camera& camera);

/// The exact inverse of WorldToScreenVector: a screen point (pixels) to its ground point (metres).
Vector2 ScreenToWorldVector(const Vector2& screen, const Rectangle& viewport, const Camera& camera);

/// A world placement to a screen placement: position is the centre in pixels, scale the drawn size
/// in pixels, rotation the on-screen angle. The camera's scale moves positions but leaves sizes.
/// The viewport must not be empty and the camera must be above the placement.
Spatial WorldToScreenSpatial(const Spatial& spatial, const Rectangle& viewport,
                             const Camera& camera);

}  // namespace lumo

#endif
