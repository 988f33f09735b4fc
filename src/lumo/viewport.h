#ifndef LUMO_VIEWPORT_H
#define LUMO_VIEWPORT_H

#include <cstdint>

#include "lumo/coordinate.h"

namespace lumo {

/// The largest centred rectangle of the context (context pixels) with the internal aspect
/// ratio. A zero context or internal extent gives the whole context.
Rectangle CalculateViewport(uint32_t contextWidth, uint32_t contextHeight, uint32_t internalWidth,
                            uint32_t internalHeight);

/// Maps between internal pixels and context pixels for one viewport: the picture is scaled by a
/// whole factor and centred inside the viewport by the margins.
struct ViewportMapping {
    /// viewport: context pixels; the internal resolution in internal pixels.
    ViewportMapping(const Rectangle& viewport, uint32_t internalWidth, uint32_t internalHeight)
        : viewport(viewport), internalWidth(internalWidth), internalHeight(internalHeight) {}

    /// Context pixels per internal pixel; at least 1.
    uint32_t GetPixelRatio() const;
    /// Internal pixels left over by the whole-factor scaling on each side.
    float GetMarginWidth() const;
    /// Internal pixels left over above and below.
    float GetMarginHeight() const;

    /// Context pixels; a point left of or above the context reads back as a negative int32.
    Coordinate InternalToContext(const SignedCoordinate& internal) const;
    /// Context pixels from the viewport's corner.
    Coordinate InternalToViewport(const SignedCoordinate& internal) const;
    /// Context pixels, scaled by the pixel ratio.
    Rectangle InternalToContext(const SignedRectangle& internal) const;
    /// Context pixels from the viewport's corner.
    Rectangle InternalToViewport(const SignedRectangle& internal) const;
    /// Context points above or left of the viewport wrap and give meaningless results.
    SignedCoordinate ContextToInternal(const Coordinate& context) const;
    /// viewportPoint: context pixels from the viewport's corner.
    SignedCoordinate ViewportToInternal(const Coordinate& viewportPoint) const;

    Rectangle viewport;  ///< context pixels
    /// Internal pixels.
    uint32_t internalWidth;
    /// Internal pixels.
    uint32_t internalHeight;

private:
    Coordinate ScaleSize(const SignedCoordinate& internalSize) const;
};

}  // namespace lumo

#endif
