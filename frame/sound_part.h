#pragma once
#include "platform.h"

#include <memory>

namespace frame {

// The real sound services and the media libraries they need live in a module of their own,
// `frame_sound` beside the programs, that a program loads on its first sound: a program starts
// without those libraries. The module is built from real_platform.cpp.
class SoundPart {
public:
    virtual ~SoundPart() = default;
    virtual Media& media() = 0;
    virtual Beeper& beeper() = 0;
};

// The module's entry point: extern "C" SoundPart* frameSoundPart(), a new object each call.
inline constexpr char kSoundPartEntry[] = "frameSoundPart";

// Media commands and the beep of the real platform, passed on to the sound module, which the
// first of them loads. Without the module every sound is skipped with one warning.
class LazySound : public Media, public Beeper {
public:
    LazySound();
    ~LazySound() override;
    void execute(const QString& command) override;
    void beep() override;

private:
    SoundPart* part();

    bool tried_ = false;
    std::unique_ptr<SoundPart> part_;
};

} // namespace frame
