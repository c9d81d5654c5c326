#pragma once
#include "sound_part.h"

#include <memory>

namespace frame {

// The machine's sound through Qt Multimedia; built into the sound module only. Makes no player
// yet: each sound file gets its player on its first play.
std::unique_ptr<Sound> makeQtSound();

} // namespace frame
