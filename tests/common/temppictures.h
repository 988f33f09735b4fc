#ifndef TESTS_COMMON_TEMPPICTURES_H
#define TESTS_COMMON_TEMPPICTURES_H

#include "common/softwarecanvas.h"
#include "common/tempfolder.h"

#include <cstdint>
#include <functional>
#include <string>

// A fresh temporary folder for pictures made by a test; removed with everything in it on
// destruction.
class TempPictures : public TempFolder {
public:
    TempPictures() : TempFolder("pendra-pictures") {}

    // Writes the PNG file name (inside the folder) of width x height pixels, pixel (x, y) being
    // colorAt(x, y), and returns its full path.
    std::string Write(const std::string& name, int width, int height,
                      const std::function<Rgba(int x, int y)>& colorAt) const;

    // Writes a PNG file name that is only its signature and a header stating width x height
    // pixels (33 bytes, nothing to decode) and returns its full path.
    std::string WriteHeaderOnly(const std::string& name, uint32_t width, uint32_t height) const;
};

#endif
