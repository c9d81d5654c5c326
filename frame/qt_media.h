#pragma once
#include "platform.h"

#include <memory>

namespace frame {

// The machine's sound: the media commands and the beep, played through Qt Multimedia.
class Sound : public Media, public Beeper {};

// Makes no player yet: each sound file gets its player on its first play.
std::unique_ptr<Sound> makeQtSound();

} // namespace frame
