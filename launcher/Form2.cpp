// The Uzbek start screen.
#include "language_start.h"

using namespace frame;

namespace launcher {

class Form2 : public LanguageStartScreen {
    SCREEN(Form2, LanguageStartScreen)
};

REGISTER_SCREEN("launcher", Form2);

} // namespace launcher
