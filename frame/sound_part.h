#pragma once
#include "platform.h"

#include <memory>

namespace frame {

// The machine's sound: the media commands and the beep.
class Sound : public Media, public Beeper {};

// The real sound (qt_media.h) and the media libraries it needs live in a module of their own,
// `frame_sound` beside the programs, that a program loads on its first sound: a program starts
// without those libraries. The module's entry point: extern "C" frame::Sound* frameSoundPart(),
// a new object each call, which the caller owns.
inline constexpr char soundPartEntry[] = "frameSoundPart";

// The sound of the real platform, passed on to the sound module, which the first media command
// or beep loads. Without the module every sound is skipped with one warning.
class LazySound : public Sound {
public:
    LazySound();
    ~LazySound() override;
    void execute(const QString& command) override;
    void beep() override;

private:
    Sound* part();

    bool tried_ = false;
    std::unique_ptr<Sound> part_;
};

} // namespace frame
