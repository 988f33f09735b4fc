#ifndef LUMO_WINDOWSIZE_H
#define LUMO_WINDOWSIZE_H

namespace lumo {

/// Whether width × height context pixels can be a window: each from 1 to SDL's limit.
bool IsUsableWindowSize(int width, int height);

}  // namespace lumo

#endif
