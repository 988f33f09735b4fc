/*
 * Tests reading the format of a WAV file and the upper bound on the size of its converted sound.
 * The helpers build RIFF/WAVE byte images in memory. AppendLittleEndian writes integers byte by
 * byte, and AppendChunk adds an id, a 4-byte size, a payload and a pad byte. Fmt builds a PCM
 * format payload, and Wav puts the chunks after a 12-byte header. ReadWavFormat is given these
 * buffers, or damaged copies of them, and must report the channels, frequency and sample size, or
 * no format at all.
 */
#include "lumo/soundfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Writes the lowest count bytes of value, least significant first. For example, 44100 (0xAC44)
// with count 4 gives 44 AC 00 00; the cast keeps only the low byte of each shift.
void AppendLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

void AppendChunk(std::vector<unsigned char>& bytes, const std::string& id,
                 const std::vector<unsigned char>& data) {
    bytes.insert(bytes.end(), id.begin(), id.end());
    // The size field holds the payload length without the pad byte.
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(data.size()), 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    // Chunks start on even offsets, so a reader must skip the size rounded up to even. A 3-byte
    // LIST payload is followed by one zero byte.
    if (data.size() % 2 != 0) {
        bytes.push_back(0);
    }
}

std::vector<unsigned char> Fmt(std::uint16_t channels, std::uint32_t frequency_hz,
                               std::uint16_t bits) {
    std::vector<unsigned char> data;
    AppendLittleEndian(data, 1, 2);  // PCM
    AppendLittleEndian(data, channels, 2);
    AppendLittleEndian(data, frequency_hz, 4);
    // The byte rate for 2 channels, 44100 Hz and 16 bits is 44100 * 2 * 16 / 8 = 176400, and the
    // block size is 2 * 16 / 8 = 4.
    AppendLittleEndian(data, frequency_hz * channels * bits / 8, 4);
    AppendLittleEndian(data, channels * bits / 8, 2);
    AppendLittleEndian(data, bits, 2);
    return data;
}

std::vector<unsigned char> Wav(
    const std::vector<std::pair<std::string, std::vector<unsigned char>>>& chunks) {
    // The RIFF size is left zero. The first chunk id sits at offsets 12 to 15 and its size at 16
    // to 19.
    std::vector<unsigned char> bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& chunk : chunks) {
        AppendChunk(bytes, chunk.first, chunk.second);
    }
    return bytes;
}

TEST(SoundFile, ReadsTheFormatFromTheFmtChunkWhereverItComes) {
    const std::vector<unsigned char> first = Wav({{"fmt ", Fmt(2, 44100, 16)}});
    // A chunk of odd size is padded to an even one.
    const std::vector<unsigned char> later =
        Wav({{"LIST", std::vector<unsigned char>(3, 'x')}, {"fmt ", Fmt(1, 8000, 8)}});
    const std::optional<lumo::WavFormat> stereo = lumo::ReadWavFormat(first.data(), first.size());
    ASSERT_TRUE(stereo);
    EXPECT_EQ(2, stereo->channels);
    EXPECT_EQ(44100u, stereo->frequency_hz);
    EXPECT_EQ(16, stereo->bitsPerSample);
    const std::optional<lumo::WavFormat> mono = lumo::ReadWavFormat(later.data(), later.size());
    ASSERT_TRUE(mono);
    EXPECT_EQ(1, mono->channels);
    EXPECT_EQ(8000u, mono->frequency_hz);
    EXPECT_EQ(8, mono->bitsPerSample);
}

TEST(SoundFile, WhatIsNoUsableWavHasNoFormat) {
    std::vector<unsigned char> notRiff = Wav({{"fmt ", Fmt(2, 44100, 16)}});
    notRiff[0] = 'X';
    std::vector<unsigned char> shortFmt = Wav({{"fmt ", Fmt(2, 44100, 16)}});
    // Dropping the last byte leaves the 16-byte fmt payload one byte short of the size its header
    // declares.
    shortFmt.resize(shortFmt.size() - 1);
    // A chunk claiming 4 GiB must not lead the reading past the end.
    std::vector<unsigned char> hugeChunk = Wav({{"LIST", {}}, {"fmt ", Fmt(2, 44100, 16)}});
    // Offsets 16 to 19 hold the size of the empty LIST chunk. Setting them to 0xFF makes it claim
    // 0xFFFFFFFF bytes.
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;
    const std::pair<const char*, std::vector<unsigned char>> cases[] = {
        {"not RIFF", notRiff},
        {"no fmt chunk", Wav({{"data", std::vector<unsigned char>(8)}})},
        {"fmt cut short", shortFmt},
        {"no channels", Wav({{"fmt ", Fmt(0, 44100, 16)}})},
        {"no frequency", Wav({{"fmt ", Fmt(2, 0, 16)}})},
        {"no sample size", Wav({{"fmt ", Fmt(2, 44100, 0)}})},
        {"a chunk larger than the file", hugeChunk},
        {"nothing after the first chunk", Wav({{"LIST", {}}})},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        // c.first names the case that wrongly produced a format.
        EXPECT_FALSE(lumo::ReadWavFormat(c.second.data(), c.second.size())) << c.first;
    }
}

// A low frequency is where a small file turns into a huge sound.
TEST(SoundFile, ConvertedSizeGrowsWithTheDevicesRateOverTheFiles) {
    struct Case {
        lumo::WavFormat format;
        std::uint64_t fileBytes;
        std::uint64_t converted;
    };
    // Each expected value is the file size scaled to the device format, plus 4. At 22050 Hz, going
    // to 44100 doubles the frames, and going from 1 byte to 4 bytes per frame quadruples them:
    // 1000 * 2 * 4 + 4 = 8004. At 1 Hz: 1000 * 44100 * 4 + 4 = 176400004.
    const Case cases[] = {
        {{2, 44100, 16}, 4000, 4004},  // the device's own format: as large as the file
        {{1, 22050, 8}, 1000, 8004},   // half the rate, one channel, 8 bits: 8 times larger
        {{1, 1, 8}, 1000, 176400004},  // 1 Hz
    };
    for (const Case& c : cases) {
        // The device rate 44100 and frame size 4 match the 2-channel 16-bit format of the first
        // case.
        EXPECT_EQ(c.converted, lumo::GetMaxConvertedSoundBytes(c.format, c.fileBytes, 44100, 4))
            << c.format.frequency_hz << " Hz";
    }
}

}  // namespace
