/*
 * Composes placements: operator*= takes a child placement into its parent's frame by scaling,
 * rotating and offsetting it, and GetDerivedSpatial repeats that up the parent chain.
 */
#include "lumo/spatial.h"

namespace lumo {

namespace {

constexpr float _DEFAULT_FIELD_OF_VIEW = 0.7853982f;

}  // namespace

Spatial::Spatial() : position(0.0f, 0.0f), z(0.0f), rotation(0.0f), scale(1.0f, 1.0f) {}

Spatial& Spatial::operator*=(const Spatial& parent) {
    // Scale before rotating: the parent's scale acts along the parent's own axes.
    scale *= parent.scale;
    // The offset is scaled before it is rotated, so scaling follows the parent's own axes.
    position *= parent.scale;
    position.Rotate(parent.rotation);
    position += parent.position;
    z += parent.z;
    rotation += parent.rotation;
    return *this;
}

SpatialNode::SpatialNode() : parent(nullptr) {}

Spatial SpatialNode::GetDerivedSpatial() const {
    Spatial derived = spatial;
    if (parent != nullptr) {
        derived *= parent->GetDerivedSpatial();
    }
    return derived;
}

Camera::Camera() : fieldOfView(_DEFAULT_FIELD_OF_VIEW) {}

}  // namespace lumo
