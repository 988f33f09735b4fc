#ifndef LUMO_SPATIAL_H
#define LUMO_SPATIAL_H

#include "lumo/vector2.h"

namespace lumo {

/// A placement: in the world (metres, radians) or, after projection, on screen (pixels).
struct Spatial {
    /// At the origin, on the ground, unturned, scale (1, 1).
    Spatial();

    /// Puts this placement, given relative to parent, into parent's frame.
    Spatial& operator*=(const Spatial& parent);

    /// Metres in the world, pixels on screen.
    Vector2 position;
    /// Height above the ground plane.
    float z;
    /// Radians, positive from +x towards +y.
    float rotation;
    /// Per-axis extent factor; on screen the drawn size in pixels, negative mirrors the axis.
    Vector2 scale;
};

/// A placement hanging under an optional parent node.
struct SpatialNode {
    SpatialNode();

    /// The placement in world terms, composed up the parent chain (which must not form a cycle).
    Spatial GetDerivedSpatial() const;

    /// Not owned; null for a node placed in the world directly.
    SpatialNode* parent;
    /// Relative to the parent, or to the world without one.
    Spatial spatial;
};

/// The viewpoint of the projection: spatial.position is the world point at the centre of the view,
/// spatial.z the camera height, spatial.scale the zoom applied after the perspective division.
struct Camera {
    /// At the origin, field of view π/4.
    Camera();

    /// Where the camera is and its zoom, as described above.
    Spatial spatial;
    /// Full view angle in radians.
    float fieldOfView;
};

}  // namespace lumo

#endif
