#ifndef MINIGAME_SKIRMO_SKIRMOPLAYERCHARACTERCONTROLLER_H
#define MINIGAME_SKIRMO_SKIRMOPLAYERCHARACTERCONTROLLER_H

#include "lumo/vector2.h"

// The world direction the player's character wants to walk, from the keyboard's arrow vector
// and, when a controller is present, its left stick; turned to match the camera so that "right"
// on the input moves the character towards the right of the screen. A unit vector or zero.
lumo::Vector2 CalculatePlayerWalkDirection(const lumo::Vector2& keyboardDirection,
                                           bool hasController, const lumo::Vector2& stick);

#endif
