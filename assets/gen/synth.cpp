/*
 * Builds tones as buffers of float samples and packs them into WAV bytes. glide computes the
 * samples, and note calls it with equal end frequencies; mix then lays parts over one another in a
 * buffer that grows to fit. Sums can pass 1.0, so normalize belongs after the last mix and before
 * wavBytes, which clips whatever is still out of range. No state is kept between calls.
 */
#include "synth.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double midiFreq(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Sound silence(double seconds)
{
    return Sound(static_cast<size_t>(std::max(0.0, seconds) * sampleRate), 0.0f);
}

Sound glide(double fromFreq, double toFreq, double seconds, const Timbre& timbre, double gain)
{
    const auto count = static_cast<size_t>(seconds * sampleRate);
    Sound out(count);
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        const double along = count > 1 ? double(i) / double(count - 1) : 0.0;
        // Equal times give equal pitch ratios: from 220 to 880 the halfway point is 440, not 550.
        // Both frequencies must be above zero.
        double freq = fromFreq * std::pow(toFreq / fromFreq, along);
        if (timbre.vibrato > 0.0)
            freq *= std::pow(2.0, timbre.vibrato * std::sin(2 * std::numbers::pi * 5.5 * t) / 12.0);
        // Phase is summed sample by sample because the frequency moves; the sine of frequency
        // times time would give a wrong pitch.
        phase += 2 * std::numbers::pi * freq / sampleRate;
        double value = 0.0;
        int harmonic = 1;
        for (double strength : timbre.harmonics) {
            value += strength * std::sin(phase * harmonic);
            ++harmonic;
        }
        double level = timbre.attack > 0.0 ? std::min(1.0, t / timbre.attack) : 1.0;
        level *= std::exp(-timbre.decay * t);
        const double left = seconds - t;
        if (timbre.release > 0.0 && left < timbre.release)
            level *= std::max(0.0, left / timbre.release);
        out[i] = static_cast<float>(gain * level * value);
    }
    return out;
}

Sound note(double freq, double seconds, const Timbre& timbre, double gain)
{
    return glide(freq, freq, seconds, timbre, gain);
}

void mix(Sound& into, const Sound& part, double atSeconds, double gain)
{
    const auto start = static_cast<size_t>(std::max(0.0, atSeconds) * sampleRate);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += static_cast<float>(gain * part[i]);
}

void normalize(Sound& sound, double peak)
{
    float loudest = 0.0f;
    for (float v : sound)
        loudest = std::max(loudest, std::abs(v));
    // A silent or empty sound stays as it is, which also avoids dividing by zero.
    if (loudest <= 0.0f)
        return;
    const auto factor = static_cast<float>(peak / loudest);
    for (float& v : sound)
        v *= factor;
}

QByteArray wavBytes(const Sound& sound)
{
    const quint32 dataSize = quint32(sound.size() * 2);
    QByteArray out;
    out.reserve(44 + int(dataSize));
    auto put32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto put16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    // The RIFF size leaves out the first eight bytes, so the 44-byte header counts as 36.
    put32(36 + dataSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(sampleRate);
    put32(sampleRate * 2);
    put16(2);
    put16(16);
    out.append("data", 4);
    put32(dataSize);
    for (float v : sound) {
        const double clamped = std::clamp(double(v), -1.0, 1.0);
        // Scaling by 32767 keeps 1.0 within 16 bits; -1.0 becomes -32767.
        put16(quint16(qint16(std::lround(clamped * 32767.0))));
    }
    return out;
}

} // namespace synth
