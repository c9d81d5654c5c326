// Small sound synthesis helpers for the generator: notes with a simple
// timbre, mixing, and 16-bit mono WAV encoding.
#pragma once

#include "assetgen.h"

#include <QByteArray>

#include <vector>

namespace synth {

using assetgen::sampleRate;
using assetgen::Sound;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double midiFreq(double note);

struct Timbre {
    // Relative strengths of the 1st, 2nd, 3rd... harmonics.
    std::vector<double> harmonics = {1.0};
    double attack = 0.01;  // seconds to full level
    double decay = 4.0;    // exponential decay rate per second (0 = held)
    double release = 0.03; // fade at the end of the note, seconds
    double vibrato = 0.0;  // depth in semitones at 5.5 Hz
};

Sound silence(double seconds);
// One note of the given frequency and length.
Sound note(double freq, double seconds, const Timbre& timbre = {}, double gain = 1.0);
// A note whose pitch glides from one frequency to another.
Sound glide(double fromFreq, double toFreq, double seconds, const Timbre& timbre = {}, double gain = 1.0);
// Adds `part` into `into` starting at `atSeconds`, growing `into` as needed.
void mix(Sound& into, const Sound& part, double atSeconds, double gain = 1.0);
// Scales so that the loudest sample has the given peak.
void normalize(Sound& sound, double peak = 0.8);
// RIFF WAV, mono, sampleRate, 16-bit.
QByteArray wavBytes(const Sound& sound);

} // namespace synth
