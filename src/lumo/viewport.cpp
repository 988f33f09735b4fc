/*
 * Fits a fixed internal resolution into a window. CalculateViewport picks the largest centred
 * rectangle of the internal aspect ratio. ViewportMapping scales internal pixels by a whole factor
 * inside that rectangle and centres what is left over with fractional margins. Every conversion
 * recomputes the ratio and the margins from the fields, so a change to the viewport or to the
 * internal size takes effect on the next call. Floating results are truncated through int64_t and
 * then narrowed, so positions past the zero edge wrap rather than clamp.
 */
#include "lumo/viewport.h"

namespace lumo {

namespace {

// Half the remainder of the viewport extent over the internal extent, converted to internal pixels
// by the ratio, e.g. a viewport of 1000, internal 320 and ratio 3 leave 1000 % 320 = 40 pixels,
// which is 40 / 3 / 2 ≈ 6.67 internal pixels per side; a zero internal extent or a viewport no
// larger than it gives no margin.
float CalculateMargin(uint32_t viewportExtent, uint32_t internalExtent, uint32_t pixelRatio) {
    if (internalExtent == 0 || viewportExtent <= internalExtent) {
        return 0.0f;
    }
    return (static_cast<float>(viewportExtent % internalExtent) / static_cast<float>(pixelRatio)) /
           2.0f;
}

// Truncates toward zero in 64 bits; the callers' narrowing then keeps the value modulo 2^32, so
// a negative value survives as its two's complement and a wrapped unsigned input stays defined.
int64_t Truncate(float value) {
    return static_cast<int64_t>(value);
}

// origin + ratio × (internal + margin), e.g. origin 100, ratio 3 and margin 6.67 put internal
// pixel 10 at 100 + 3 × 16.67 ≈ 150.01, which truncates to 150.
uint32_t MapInternalAxis(uint32_t origin, uint32_t pixelRatio, int32_t internal, float margin) {
    return static_cast<uint32_t>(
        Truncate(static_cast<float>(origin) +
                 static_cast<float>(pixelRatio) * (static_cast<float>(internal) + margin)));
}

}  // namespace

// A context wider than the internal aspect ratio gets bars left and right, a taller one above and
// below, half on each side: 1920 × 1200 for 320 × 180 gives a bar of 119 and the rectangle at (0,
// 59) of size 1920 × 1081.
Rectangle CalculateViewport(uint32_t contextWidth, uint32_t contextHeight, uint32_t internalWidth,
                            uint32_t internalHeight) {
    const Rectangle wholeContext(0, 0, contextWidth, contextHeight);
    // A minimised window reports a zero size; there is no aspect ratio to keep then.
    if (contextWidth == 0 || contextHeight == 0 || internalWidth == 0 || internalHeight == 0) {
        return wholeContext;
    }
    const float contextAspect =
        static_cast<float>(contextWidth) / static_cast<float>(contextHeight);
    const float internalAspect =
        static_cast<float>(internalWidth) / static_cast<float>(internalHeight);
    const float ratio = contextAspect / internalAspect;
    // The single-precision ratio is applied exactly (in double): at 1920 × 1200 the ratio is
    // 0.90000004 and the bar must come out as 119 pixels, where float rounding would give 120.
    if (ratio > 1.0f) {
        const uint32_t bar = static_cast<uint32_t>(contextWidth - contextWidth / double(ratio));
        return Rectangle(bar / 2, 0, contextWidth - bar, contextHeight);
    }
    if (ratio < 1.0f) {
        const uint32_t bar = static_cast<uint32_t>(contextHeight - contextHeight * double(ratio));
        return Rectangle(0, bar / 2, contextWidth, contextHeight - bar);
    }
    return wholeContext;
}

// The smaller of the two whole factors, so the scaled picture fits both ways, e.g. a 1000 × 600
// viewport over 320 × 180 gives min(3, 3) = 3; a viewport smaller than the internal size gives 0,
// which is raised to 1.
uint32_t ViewportMapping::GetPixelRatio() const {
    if (internalWidth == 0 || internalHeight == 0) {
        return 1;
    }
    const uint32_t byWidth = viewport.size.x / internalWidth;
    const uint32_t byHeight = viewport.size.y / internalHeight;
    const uint32_t ratio = byWidth < byHeight ? byWidth : byHeight;
    return ratio > 1 ? ratio : 1;
}

float ViewportMapping::GetMarginWidth() const {
    return CalculateMargin(viewport.size.x, internalWidth, GetPixelRatio());
}

float ViewportMapping::GetMarginHeight() const {
    return CalculateMargin(viewport.size.y, internalHeight, GetPixelRatio());
}

Coordinate ViewportMapping::InternalToContext(const SignedCoordinate& internal) const {
    const uint32_t ratio = GetPixelRatio();
    return Coordinate(MapInternalAxis(viewport.position.x, ratio, internal.x, GetMarginWidth()),
                      MapInternalAxis(viewport.position.y, ratio, internal.y, GetMarginHeight()));
}

Coordinate ViewportMapping::InternalToViewport(const SignedCoordinate& internal) const {
    const uint32_t ratio = GetPixelRatio();
    return Coordinate(MapInternalAxis(0, ratio, internal.x, GetMarginWidth()),
                      MapInternalAxis(0, ratio, internal.y, GetMarginHeight()));
}

// Sizes get only the factor, with no origin or margin, so an internal 16 × 9 at ratio 3 becomes 48
// × 27.
Coordinate ViewportMapping::ScaleSize(const SignedCoordinate& internalSize) const {
    const uint32_t ratio = GetPixelRatio();
    return Coordinate(static_cast<uint32_t>(internalSize.x) * ratio,
                      static_cast<uint32_t>(internalSize.y) * ratio);
}

Rectangle ViewportMapping::InternalToContext(const SignedRectangle& internal) const {
    return Rectangle(InternalToContext(internal.position), ScaleSize(internal.size));
}

Rectangle ViewportMapping::InternalToViewport(const SignedRectangle& internal) const {
    return Rectangle(InternalToViewport(internal.position), ScaleSize(internal.size));
}

SignedCoordinate ViewportMapping::ContextToInternal(const Coordinate& context) const {
    return ViewportToInternal(
        Coordinate(context.x - viewport.position.x, context.y - viewport.position.y));
}

// Integer division by the ratio drops the sub-pixel part before the margin is taken off, e.g.
// viewport x 51 with ratio 3 and margin 6.67 gives 17 - 6.67 = 10.33, which truncates to internal
// 10.
SignedCoordinate ViewportMapping::ViewportToInternal(const Coordinate& viewportPoint) const {
    const uint32_t ratio = GetPixelRatio();
    return SignedCoordinate(static_cast<int32_t>(Truncate(
                                static_cast<float>(viewportPoint.x / ratio) - GetMarginWidth())),
                            static_cast<int32_t>(Truncate(
                                static_cast<float>(viewportPoint.y / ratio) - GetMarginHeight())));
}

}  // namespace lumo
