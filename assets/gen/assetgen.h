// Registration interface of the picture and sound generator.
//
// Every area of the program set registers its own pictures and sounds in a
// file of its own under assets/gen/; the generator collects them through
// static registrars and writes them all in one run.
//
//   PICTURE("course/badge", 130, 130, Png) { ... draw with p, W, H ... }
//   SOUND("dogri.wav") { return chime(...); }
//   INTERNAL_SOUND("beep.wav") { ... }          // compiled into the programs
//   REGISTER_ASSETS { for (...) addPicture(...); }  // for families of pictures
//
// A picture's canvas starts transparent (Png) or white (Jpeg); the painter has
// antialiasing switched on. Names carry no extension; they become resource
// aliases under ":/pictures/".
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace assetgen {

// A QString from UTF-8 text: the generator's words, names and paths are all written so.
inline QString u(const char* text)
{
    return QString::fromUtf8(text);
}

enum Format { Png, Jpeg };

using PaintFn = std::function<void(QPainter& p, int W, int H)>;

struct PictureDef {
    QString name; // e.g. "course/chapter1_tk", no extension
    int width = 0;
    int height = 0;
    Format format = Png;
    PaintFn paint;
};

// Mono samples in [-1, 1] at sampleRate.
using Sound = std::vector<float>;
inline constexpr int sampleRate = 22050;

enum class SoundPlace {
    BesidePrograms, // a file beside the programs (".wav", or ".mp3" encoded with lame)
    Resource,       // a ".wav" compiled into the programs under ":/sounds/"
};

using SoundFn = std::function<Sound()>;

struct SoundDef {
    QString fileName;
    SoundPlace place = SoundPlace::BesidePrograms;
    SoundFn make;
};

// The name a screen reader gives a picture: the words drawn into it with paint::fitText and
// paint::fitLines, in the order they are drawn (words drawn twice, as for a shadow, once). A
// paint function names a picture without words, or one whose words are not its name, with
// spokenAs(); a picture without words that every language shares takes a name per language
// code ("tk", "uz", "ru", "kz", "qq").
void spokenAs(const QString& name);
void spokenAs(std::initializer_list<std::pair<const char*, const char*>> byLanguage);
void spokenAs(const QString& language, const QString& name);
// Called by the text helpers with the words they draw.
void wordsDrawn(const QString& words);

std::vector<PictureDef>& pictures();
std::vector<SoundDef>& sounds();

void addPicture(const QString& name, int width, int height, Format format, PaintFn paint);
void addSound(const QString& fileName, SoundFn make, SoundPlace place = SoundPlace::BesidePrograms);

struct PictureRegistrar {
    PictureRegistrar(const char* name, int width, int height, Format format, void (*paint)(QPainter&, int, int))
    {
        addPicture(u(name), width, height, format, paint);
    }
};

struct SoundRegistrar {
    SoundRegistrar(const char* fileName, Sound (*make)(), SoundPlace place) { addSound(u(fileName), make, place); }
};

struct BlockRegistrar {
    explicit BlockRegistrar(void (*block)()) { block(); }
};

} // namespace assetgen

#define ASSETGEN_CAT2(a, b) a##b
#define ASSETGEN_CAT(a, b) ASSETGEN_CAT2(a, b)

#define ASSETGEN_PICTURE(name, w, h, fmt, id)                                                                          \
    static void ASSETGEN_CAT(assetgenPicture, id)(QPainter&, int, int);                                                \
    static const ::assetgen::PictureRegistrar ASSETGEN_CAT(assetgenPictureReg, id)(                                    \
        name, w, h, ::assetgen::fmt, &ASSETGEN_CAT(assetgenPicture, id));                                              \
    static void ASSETGEN_CAT(assetgenPicture, id)([[maybe_unused]] QPainter & p, [[maybe_unused]] int W,               \
                                                  [[maybe_unused]] int H)

#define ASSETGEN_SOUND(fileName, place, id)                                                                            \
    static ::assetgen::Sound ASSETGEN_CAT(assetgenSound, id)();                                                        \
    static const ::assetgen::SoundRegistrar ASSETGEN_CAT(assetgenSoundReg,                                             \
                                                         id)(fileName, &ASSETGEN_CAT(assetgenSound, id), place);       \
    static ::assetgen::Sound ASSETGEN_CAT(assetgenSound, id)()

#define ASSETGEN_BLOCK(id)                                                                                             \
    static void ASSETGEN_CAT(assetgenBlock, id)();                                                                     \
    static const ::assetgen::BlockRegistrar ASSETGEN_CAT(assetgenBlockReg, id)(&ASSETGEN_CAT(assetgenBlock, id));      \
    static void ASSETGEN_CAT(assetgenBlock, id)()

// PICTURE("course/badge", 130, 130, Png) { p.drawEllipse(0, 0, W, H); }
#define PICTURE(name, w, h, fmt) ASSETGEN_PICTURE(name, w, h, fmt, __COUNTER__)
// SOUND("dogri.wav") { return someSamples; }  -- a file beside the programs
#define SOUND(fileName) ASSETGEN_SOUND(fileName, ::assetgen::SoundPlace::BesidePrograms, __COUNTER__)
// INTERNAL_SOUND("beep.wav") { ... }  -- compiled in, loaded as ":/sounds/beep.wav"
#define INTERNAL_SOUND(fileName) ASSETGEN_SOUND(fileName, ::assetgen::SoundPlace::Resource, __COUNTER__)
// REGISTER_ASSETS { for (lang : ...) addPicture(...); }  -- runs once at start-up
#define REGISTER_ASSETS ASSETGEN_BLOCK(__COUNTER__)
