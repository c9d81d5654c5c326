// The five language start screens, in the order of the words on the language choice.
#include "language_start.h"

using namespace frame;

namespace launcher {

class Form2 : public LanguageStartScreen { SCREEN(Form2, LanguageStartScreen) }; // Uzbek
class Form3 : public LanguageStartScreen { SCREEN(Form3, LanguageStartScreen) }; // Karakalpak
class Form4 : public LanguageStartScreen { SCREEN(Form4, LanguageStartScreen) }; // Kazakh
class Form5 : public LanguageStartScreen { SCREEN(Form5, LanguageStartScreen) }; // Russian
class Form6 : public LanguageStartScreen { SCREEN(Form6, LanguageStartScreen) }; // Turkmen

REGISTER_SCREEN("launcher", Form2);
REGISTER_SCREEN("launcher", Form3);
REGISTER_SCREEN("launcher", Form4);
REGISTER_SCREEN("launcher", Form5);
REGISTER_SCREEN("launcher", Form6);

} // namespace launcher
