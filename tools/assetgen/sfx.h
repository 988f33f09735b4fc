#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Mono 16-bit samples at _SFX_SAMPLE_RATE_HZ.
using Samples = std::vector<int16_t>;

const int _SFX_SAMPLE_RATE_HZ = 22050;

// The game's sound effects, synthesised from sines, sweeps and seeded noise: the same samples
// on every run.
Samples SynthesizeDash();
Samples SynthesizeHit();
Samples SynthesizeRoundWon();
Samples SynthesizeRoundLost();
Samples SynthesizeMenuFocus();
Samples SynthesizeMenuPress();

// Writes a mono 16-bit PCM WAV file; prints a message naming the path and returns false on
// failure.
bool SaveWav(const std::string& path, const Samples& samples);

}  // namespace assetgen
