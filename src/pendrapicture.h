#ifndef PENDRAPICTURE_H
#define PENDRAPICTURE_H

// The game's internal picture in internal pixels: everything is drawn at this size and scaled up
// by a whole factor, so no window is smaller.
const unsigned int _PENDRA_PICTURE_WIDTH = 320;
const unsigned int _PENDRA_PICTURE_HEIGHT = 180;

#endif
