#ifndef LUMO_COORDINATE_H
#define LUMO_COORDINATE_H

#include <cstdint>

namespace lumo {

/// An unsigned pixel point or size.
struct Coordinate {
    Coordinate() = default;
    /// Pixels.
    Coordinate(uint32_t x, uint32_t y) : x(x), y(y) {}

    /// Equal when both components are.
    bool operator==(const Coordinate& other) const { return x == other.x && y == other.y; }
    /// Differs in either component.
    bool operator!=(const Coordinate& other) const { return !(*this == other); }

    /// Pixels to the right.
    uint32_t x = 0;
    /// Pixels downwards.
    uint32_t y = 0;
};

/// A signed pixel point or offset.
struct SignedCoordinate {
    SignedCoordinate() = default;
    /// Pixels; either may be negative.
    SignedCoordinate(int32_t x, int32_t y) : x(x), y(y) {}

    /// Component-wise sum.
    SignedCoordinate operator+(const SignedCoordinate& other) const {
        return SignedCoordinate(x + other.x, y + other.y);
    }
    /// Each component divided as a float and truncated towards zero.
    SignedCoordinate operator/(float divisor) const {
        return SignedCoordinate(static_cast<int32_t>(static_cast<float>(x) / divisor),
                                static_cast<int32_t>(static_cast<float>(y) / divisor));
    }

    /// Equal when both components are.
    bool operator==(const SignedCoordinate& other) const { return x == other.x && y == other.y; }
    /// Differs in either component.
    bool operator!=(const SignedCoordinate& other) const { return !(*this == other); }

    /// Pixels to the right.
    int32_t x = 0;
    /// Pixels downwards.
    int32_t y = 0;
};

/// An unsigned pixel rectangle: top-left corner and size.
struct Rectangle {
    Rectangle() = default;
    /// Top-left corner and size, pixels.
    Rectangle(const Coordinate& position, const Coordinate& size)
        : position(position), size(size) {}
    /// Top-left corner (x, y) and size, pixels.
    Rectangle(uint32_t x, uint32_t y, uint32_t width, uint32_t height)
        : position(x, y), size(width, height) {}

    /// Same corner and size.
    bool operator==(const Rectangle& other) const {
        return position == other.position && size == other.size;
    }
    /// Differs in corner or size.
    bool operator!=(const Rectangle& other) const { return !(*this == other); }

    /// Top-left corner.
    Coordinate position;
    /// Width and height.
    Coordinate size;
};

/// A signed pixel rectangle: top-left corner and size.
struct SignedRectangle {
    SignedRectangle() = default;
    /// Top-left corner and size, pixels.
    SignedRectangle(const SignedCoordinate& position, const SignedCoordinate& size)
        : position(position), size(size) {}
    /// Top-left corner (x, y) and size, pixels.
    SignedRectangle(int32_t x, int32_t y, int32_t width, int32_t height)
        : position(x, y), size(width, height) {}

    /// The same size, moved by the offset.
    SignedRectangle operator+(const SignedCoordinate& offset) const {
        return SignedRectangle(position + offset, size);
    }

    /// Includes the top and left edges, excludes the bottom and right ones.
    bool Contains(const SignedCoordinate& point) const {
        return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
               point.y < position.y + size.y;
    }

    /// Same corner and size.
    bool operator==(const SignedRectangle& other) const {
        return position == other.position && size == other.size;
    }
    /// Differs in corner or size.
    bool operator!=(const SignedRectangle& other) const { return !(*this == other); }

    /// Top-left corner.
    SignedCoordinate position;
    /// Width and height.
    SignedCoordinate size;
};

}  // namespace lumo

#endif
