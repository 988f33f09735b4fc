/*
 * Checks picture loading. ReadPngSize takes width and height from the first bytes of a PNG.
 * LoadPicture opens a file only when it is a regular PNG no wider or taller than a given side;
 * otherwise it returns a status and a reason and no surface. GetMaxTextureSide caps a renderer's
 * texture limit at _MAX_PICTURE_SIDE. TempPictures writes the files into a folder of its own.
 */
#include "lumo/picturefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "common/softwarecanvas.h"
#include "common/temppictures.h"

namespace {

TEST(PictureFile, ReadPngSizeTakesTheSizeFromTheHeader) {
    TempPictures pictures;
    std::ifstream file(pictures.WriteHeaderOnly("wide.png", 20000, 3), std::ios::binary);
    unsigned char header[33];
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // 24 bytes reach through the PNG signature, the header chunk's length and type, and its width
    // and height; one byte fewer is refused below.
    const std::optional<lumo::PictureSize> size = lumo::ReadPngSize(header, 24);
    ASSERT_TRUE(size);
    EXPECT_EQ(20000u, size->width);
    EXPECT_EQ(3u, size->height);

    struct Case {
        const char* what;
        size_t offset;  // byte changed, or past the header for a short read
    };
    const Case cases[] = {{"signature", 1}, {"chunk length", 11}, {"chunk type", 13}};
    for (const Case& c : cases) {
        unsigned char changed[33];
        std::copy(header, header + sizeof header, changed);
        // Flipping bit 0x20 of a single byte in the signature, the chunk length or the chunk type
        // is enough for the header to be refused.
        changed[c.offset] ^= 0x20;
        EXPECT_FALSE(lumo::ReadPngSize(changed, sizeof changed)) << c.what;
    }
    EXPECT_FALSE(lumo::ReadPngSize(header, 23)) << "a header cut short";
}

TEST(PictureFile, LoadsPngPicturesWithinTheLimitAndNamesWhyNot) {
    TempPictures pictures;
    const std::string small = pictures.Write("small.png", 3, 2, [](int, int) {
        return Rgba{1, 2, 3, 255};
    });
    const std::string huge = pictures.WriteHeaderOnly("huge.png", 20000, 20000);
    const std::string truncated = pictures.WriteHeaderOnly("truncated.png", 4, 4);
    const std::string text = pictures.File("text.png");
    std::ofstream(text) << "not a picture at all, but long enough for a header";
    const std::string fifo = pictures.File("fifo.png");
    // The FIFO is refused for its file type, not its contents.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    struct Case {
        std::string path;
        int maxSide;
        lumo::e_RegularFileStatus status;
        std::string reason;  // its start, for SDL_image's own messages
    };
    // The small picture is 3 x 2, so a limit of 2 refuses it on width alone. The truncated file
    // has a valid 4 x 4 header but no pixels, and its reason comes from SDL_image. That reason is
    // only required to be non-empty.
    const Case cases[] = {
        {small, 3, lumo::REGULARFILE_OPENED, ""},
        {small, 2, lumo::REGULARFILE_REFUSED, "3 x 2 pixels, more than 2 x 2"},
        {huge, lumo::_MAX_PICTURE_SIDE, lumo::REGULARFILE_REFUSED,
         "20000 x 20000 pixels, more than 8192 x 8192"},
        {text, 100, lumo::REGULARFILE_REFUSED, "not a PNG picture"},
        {fifo, 100, lumo::REGULARFILE_REFUSED, "not a regular file"},
        {pictures.File("missing.png"), 100, lumo::REGULARFILE_ABSENT, "No such file or directory"},
        {truncated, 100, lumo::REGULARFILE_REFUSED, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " within " + std::to_string(c.maxSide));
        const lumo::PictureLoading loading = lumo::LoadPicture(c.path, c.maxSide);
        EXPECT_EQ(c.status, loading.status);
        // find returning 0 means the reason starts with the expected text; an empty expected text
        // matches any reason.
        EXPECT_EQ(0u, loading.reason.find(c.reason)) << loading.reason;
        EXPECT_EQ(c.status == lumo::REGULARFILE_OPENED, loading.surface != nullptr);
        EXPECT_EQ(c.status == lumo::REGULARFILE_OPENED, loading.reason.empty()) << loading.reason;
    }
}

TEST(PictureFile, TextureSideIsTheRenderersLimitAtMost8192) {
    SoftwareCanvas canvas;
    SDL_RendererInfo info;
    ASSERT_EQ(0, SDL_GetRendererInfo(canvas.GetRenderer(), &info));
    const int side = lumo::GetMaxTextureSide(canvas.GetRenderer());
    EXPECT_GT(side, 0);
    EXPECT_LE(side, lumo::_MAX_PICTURE_SIDE);
    // Only a positive reported width is compared against; a null renderer falls back to
    // _MAX_PICTURE_SIDE itself.
    if (info.max_texture_width > 0) {
        EXPECT_LE(side, info.max_texture_width);
    }
    EXPECT_EQ(lumo::_MAX_PICTURE_SIDE, lumo::GetMaxTextureSide(nullptr));
}

}  // namespace
