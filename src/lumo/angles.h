#ifndef LUMO_ANGLES_H
#define LUMO_ANGLES_H

namespace lumo {

/// π and 2π as the nearest 32-bit floats; every angle rule of the engine and the game counts
/// with these exact values.
constexpr float _PI = 3.1415927f;
constexpr float _TWO_PI = 6.2831855f;
constexpr float _HALF_PI = _PI / 2.0f;

}  // namespace lumo

#endif
