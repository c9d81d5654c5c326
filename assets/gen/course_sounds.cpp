// Sounds of the course program: the background tune, the right and wrong
// answer sounds under every edition's file name, and the short beep.
#include "assetgen.h"
#include "synth.h"

using namespace synth;

namespace {

// A bright three-note bell chime going up.
Sound rightChime()
{
    const Timbre bell{{1.0, 0.0, 0.35, 0.0, 0.12, 0.0, 0.05}, 0.004, 5.0, 0.05};
    Sound out;
    const double notes[] = {84, 88, 91, 96}; // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i)
        mix(out, note(midiFreq(notes[i]), i == 3 ? 0.75 : 0.45, bell), i * 0.09, i == 3 ? 0.9 : 0.7);
    normalize(out, 0.7);
    return out;
}

// A soft low two-note tone going down.
Sound wrongTone()
{
    const Timbre soft{{1.0, 0.25, 0.08}, 0.04, 1.6, 0.12, 0.15};
    Sound out;
    mix(out, note(midiFreq(55), 0.32, soft), 0.0);                 // G3
    mix(out, glide(midiFreq(51), midiFreq(49), 0.55, soft), 0.28); // E♭3 sinking
    normalize(out, 0.5);
    return out;
}

} // namespace

// The background tune: a cheerful little march in C major, about nine seconds.
SOUND("1.mp3")
{
    const double beat = 60.0 / 208.0;
    const Timbre pluck{{1.0, 0.45, 0.2, 0.08}, 0.006, 3.2, 0.04};
    const Timbre bassTone{{1.0, 0.5, 0.15}, 0.01, 2.5, 0.05};
    const Timbre chordTone{{1.0, 0.2}, 0.03, 1.2, 0.08};
    struct Step {
        int note;
        double beats;
    };
    const Step melody[] = {
        {72, 1},   {76, 1},   {79, 1},   {76, 1},   {77, 0.5}, {79, 0.5}, {81, 1},   {79, 2}, {76, 1}, {79, 1},
        {77, 1},   {74, 1},   {72, 0.5}, {74, 0.5}, {76, 1},   {74, 2},   {72, 1},   {76, 1}, {79, 1}, {84, 1},
        {81, 0.5}, {79, 0.5}, {77, 1},   {76, 2},   {74, 1},   {77, 0.5}, {76, 0.5}, {74, 1}, {71, 1}, {72, 4},
    };
    // One chord per bar: root note of the bass and the chord's three notes.
    struct Bar {
        int root;
        int chord[3];
    };
    const Bar bars[] = {
        {48, {60, 64, 67}}, {53, {60, 65, 69}}, {43, {59, 62, 65}}, {48, {60, 64, 67}},
        {48, {60, 64, 67}}, {53, {60, 65, 69}}, {43, {59, 62, 67}}, {48, {60, 64, 67}},
    };
    Sound out;
    double t = 0.0;
    for (const Step& s : melody) {
        mix(out, note(midiFreq(s.note), s.beats * beat * 0.95 + 0.15, pluck), t, 0.55);
        t += s.beats * beat;
    }
    for (int b = 0; b < 8; ++b) {
        const double start = b * 4 * beat;
        const Bar& bar = bars[b];
        mix(out, note(midiFreq(bar.root), beat * 0.9, bassTone), start, 0.45);
        mix(out, note(midiFreq(bar.root + 7), beat * 0.9, bassTone), start + 2 * beat, 0.4);
        for (int off : {1, 3})
            for (int n : bar.chord)
                mix(out, note(midiFreq(n), beat * 0.6, chordTone), start + off * beat, 0.09);
    }
    mix(out, silence(0.3), t);
    normalize(out, 0.8);
    return out;
}

SOUND("dogri.wav")
{
    return rightChime();
}
SOUND("dogry.wav")
{
    return rightChime();
}
SOUND("to'g'ri.wav")
{
    return rightChime();
}
SOUND("правилно.wav")
{
    return rightChime();
}
SOUND("duris.wav")
{
    return rightChime();
}

SOUND("yalnis.wav")
{
    return wrongTone();
}
SOUND("noto'g'ri.wav")
{
    return wrongTone();
}
SOUND("неправилно.wav")
{
    return wrongTone();
}
SOUND("qate.wav")
{
    return wrongTone();
}
SOUND("naduris.wav")
{
    return wrongTone();
}

// The programs' own beep, for places where the platform beep is silent.
INTERNAL_SOUND("beep.wav")
{
    Sound out = note(880.0, 0.16, Timbre{{1.0, 0.15}, 0.005, 6.0, 0.03});
    normalize(out, 0.6);
    return out;
}
