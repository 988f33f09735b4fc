#include "sfx.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace assetgen {

namespace {

const double _TWO_PI = 6.283185307179586;
// Headroom below full scale, so that a few sounds mixed together do not clip at once.
const double _PEAK = 0.7;

// A deterministic white noise source in -1 … 1 (a linear congruential generator): the standard
// library's generators are not guaranteed to give the same numbers everywhere.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed) {}
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state;
};

// Renders duration_s of the signal of t (seconds) in -1 … 1, scaled to the peak.
Samples Render(double duration_s, const std::function<double(double)>& signal) {
    const int count = static_cast<int>(duration_s * _SFX_SAMPLE_RATE_HZ);
    Samples samples(count);
    for (int i = 0; i < count; ++i) {
        const double value =
            std::fmax(-1.0, std::fmin(1.0, signal(double(i) / _SFX_SAMPLE_RATE_HZ)));
        samples[i] = static_cast<int16_t>(std::lround(value * _PEAK * 32767.0));
    }
    return samples;
}

// A quick rise over attack_s and an exponential fall with the time constant decay_s; the last
// 5 ms fade to zero so that no sound ends with a click.
double Envelope(double t, double duration_s, double attack_s, double decay_s) {
    const double rise = t < attack_s ? t / attack_s : 1.0;
    const double fall = std::exp(-std::fmax(0.0, t - attack_s) / decay_s);
    const double tail = std::fmin(1.0, (duration_s - t) / 0.005);
    return rise * fall * std::fmax(0.0, tail);
}

// The phase of a sine whose frequency glides exponentially from f0 to f1 over duration_s.
double SweepPhase(double t, double f0, double f1, double duration_s) {
    const double k = std::log(f1 / f0) / duration_s;
    return _TWO_PI * f0 * (std::exp(k * t) - 1.0) / k;
}

// Notes of a short jingle, each note_s long, as soft square-ish tones (a sine with its third
// harmonic).
Samples Jingle(const std::vector<double>& frequencies, double note_s, double lastNote_s) {
    const double duration = note_s * (frequencies.size() - 1) + lastNote_s;
    return Render(duration, [&](double t) {
        const size_t index = std::min(frequencies.size() - 1, static_cast<size_t>(t / note_s));
        const double start = note_s * index;
        const double length = index + 1 == frequencies.size() ? lastNote_s : note_s;
        const double local = t - start;
        const double phase = _TWO_PI * frequencies[index] * local;
        const double tone = std::sin(phase) + 0.3 * std::sin(3.0 * phase);
        return 0.75 * tone * Envelope(local, length, 0.004, length * 0.45);
    });
}

}  // namespace

// A whoosh: noise smoothed by a one-pole low-pass whose corner falls, over a falling sweep.
Samples SynthesizeDash() {
    const double duration = 0.28;
    Noise noise(17);
    double smoothed = 0.0;
    return Render(duration, [&](double t) {
        const double corner = 0.35 * std::exp(-t / 0.12) + 0.03;
        smoothed += corner * (noise.Next() - smoothed);
        const double sweep = std::sin(SweepPhase(t, 520.0, 140.0, duration));
        return (1.5 * smoothed + 0.3 * sweep) * Envelope(t, duration, 0.015, 0.09);
    });
}

// A thump with a crack: a low sine falling in pitch and a very short noise burst.
Samples SynthesizeHit() {
    const double duration = 0.22;
    Noise noise(29);
    return Render(duration, [&](double t) {
        const double body = std::sin(SweepPhase(t, 180.0, 55.0, duration));
        const double crack = noise.Next() * std::exp(-t / 0.012);
        return (0.7 * body + 0.3 * crack) * Envelope(t, duration, 0.002, 0.07);
    });
}

// Rising C major: C5, E5, G5, C6.
Samples SynthesizeRoundWon() {
    return Jingle({523.25, 659.25, 783.99, 1046.5}, 0.09, 0.3);
}

// Falling minor steps: G4, E♭4, C4, G3.
Samples SynthesizeRoundLost() {
    return Jingle({392.0, 311.13, 261.63, 196.0}, 0.13, 0.35);
}

// A soft tick.
Samples SynthesizeMenuFocus() {
    const double duration = 0.035;
    return Render(duration, [&](double t) {
        return 0.6 * std::sin(_TWO_PI * 1320.0 * t) * Envelope(t, duration, 0.002, 0.012);
    });
}

// A short upward blip.
Samples SynthesizeMenuPress() {
    const double duration = 0.08;
    return Render(duration, [&](double t) {
        return 0.7 * std::sin(SweepPhase(t, 660.0, 990.0, duration)) *
               Envelope(t, duration, 0.003, 0.035);
    });
}

namespace {

void PutLittleEndian(std::vector<unsigned char>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
    }
}

void PutText(std::vector<unsigned char>& bytes, const char* text) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<unsigned char>(text[i]));
    }
}

}  // namespace

bool SaveWav(const std::string& path, const Samples& samples) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> bytes;
    PutText(bytes, "RIFF");
    PutLittleEndian(bytes, 36 + dataSize, 4);
    PutText(bytes, "WAVE");
    PutText(bytes, "fmt ");
    PutLittleEndian(bytes, 16, 4);  // size of the format block
    PutLittleEndian(bytes, 1, 2);   // PCM
    PutLittleEndian(bytes, 1, 2);   // mono
    PutLittleEndian(bytes, _SFX_SAMPLE_RATE_HZ, 4);
    PutLittleEndian(bytes, _SFX_SAMPLE_RATE_HZ * 2, 4);  // bytes a second
    PutLittleEndian(bytes, 2, 2);                        // bytes a sample frame
    PutLittleEndian(bytes, 16, 2);                       // bits a sample
    PutText(bytes, "data");
    PutLittleEndian(bytes, dataSize, 4);
    for (int16_t sample : samples) {
        PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        printf("could not write %s\n", path.c_str());
        return false;
    }
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = fclose(file) == 0;
    if (!written || !closed) {
        printf("could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace assetgen
