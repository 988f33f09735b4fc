#ifndef LUMO_COORDINATE_H
#define LUMO_COORDINATE_H

#include <cstdint>

namespace lumo {

// An unsigned pixel point or size.
struct Coordinate {
    Coordinate() = default;
    Coordinate(uint32_t x, uint32_t y) : x(x), y(y) {}

    bool operator==(const Coordinate& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Coordinate& other) const { return !(*this == other); }

    uint32_t x = 0;
    uint32_t y = 0;
};

// A signed pixel point or offset.
struct SignedCoordinate {
    SignedCoordinate() = default;
    SignedCoordinate(int32_t x, int32_t y) : x(x), y(y) {}

    SignedCoordinate operator+(const SignedCoordinate& other) const {
        return SignedCoordinate(x + other.x, y + other.y);
    }
    // Each component divided as a float and truncated towards zero.
    SignedCoordinate operator/(float divisor) const {
        return SignedCoordinate(static_cast<int32_t>(static_cast<float>(x) / divisor),
                                static_cast<int32_t>(static_cast<float>(y) / divisor));
    }

    bool operator==(const SignedCoordinate& other) const { return x == other.x && y == other.y; }
    bool operator!=(const SignedCoordinate& other) const { return !(*this == other); }

    int32_t x = 0;
    int32_t y = 0;
};

// An unsigned pixel rectangle: top-left corner and size.
struct Rectangle {
    Rectangle() = default;
    Rectangle(const Coordinate& position, const Coordinate& size)
        : position(position), size(size) {}
    Rectangle(uint32_t x, uint32_t y, uint32_t width, uint32_t height)
        : position(x, y), size(width, height) {}

    bool operator==(const Rectangle& other) const {
        return position == other.position && size == other.size;
    }
    bool operator!=(const Rectangle& other) const { return !(*this == other); }

    Coordinate position;
    Coordinate size;
};

// A signed pixel rectangle: top-left corner and size.
struct SignedRectangle {
    SignedRectangle() = default;
    SignedRectangle(const SignedCoordinate& position, const SignedCoordinate& size)
        : position(position), size(size) {}
    SignedRectangle(int32_t x, int32_t y, int32_t width, int32_t height)
        : position(x, y), size(width, height) {}

    // The same size, moved by the offset.
    SignedRectangle operator+(const SignedCoordinate& offset) const {
        return SignedRectangle(position + offset, size);
    }

    // Includes the top and left edges, excludes the bottom and right ones.
    bool Contains(const SignedCoordinate& point) const {
        return point.x >= position.x && point.y >= position.y && point.x < position.x + size.x &&
               point.y < position.y + size.y;
    }

    bool operator==(const SignedRectangle& other) const {
        return position == other.position && size == other.size;
    }
    bool operator!=(const SignedRectangle& other) const { return !(*this == other); }

    SignedCoordinate position;
    SignedCoordinate size;
};

}  // namespace lumo

#endif
