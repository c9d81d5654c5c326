// The Turkmen start screen.
#include "language_start.h"

using namespace frame;

namespace launcher {

class Form6 : public LanguageStartScreen {
    SCREEN(Form6, LanguageStartScreen)
};

REGISTER_SCREEN("launcher", Form6);

} // namespace launcher
