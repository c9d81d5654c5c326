// The Karakalpak start screen.
#include "language_start.h"

using namespace frame;

namespace launcher {

class Form3 : public LanguageStartScreen {
    SCREEN(Form3, LanguageStartScreen)
};

REGISTER_SCREEN("launcher", Form3);

} // namespace launcher
