// The Russian start screen.
#include "language_start.h"

using namespace frame;

namespace launcher {

class Form5 : public LanguageStartScreen {
    SCREEN(Form5, LanguageStartScreen)
};

REGISTER_SCREEN("launcher", Form5);

} // namespace launcher
