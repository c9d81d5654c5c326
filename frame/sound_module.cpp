// The entry point of the sound module `frame_sound`, which LazySound looks up.
#include "qt_media.h"

extern "C" Q_DECL_EXPORT frame::Sound* frameSoundPart()
{
    return frame::makeQtSound().release();
}
