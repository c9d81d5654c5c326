// The Kazakh start screen.
#include "language_start.h"

using namespace frame;

namespace launcher {

class Form4 : public LanguageStartScreen {
    SCREEN(Form4, LanguageStartScreen)
};

REGISTER_SCREEN("launcher", Form4);

} // namespace launcher
