#ifndef LUMO_WINDOWSIZE_H
#define LUMO_WINDOWSIZE_H

namespace lumo {

/// The largest window side SDL creates, context pixels.
const int _MAX_WINDOW_EXTENT = 16384;

/// Whether width × height context pixels can be a window: each from 1 to SDL's limit.
bool IsUsableWindowSize(int width, int height);

}  // namespace lumo

#endif
