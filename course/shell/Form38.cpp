// The start screen: the course opens here.
#include "screen.h"

using namespace frame;

namespace course {

// Gives three ways on from the start: the chapter menu, the author screen and a separate program.
// It derives from Screen rather than MenuScreen, so it has no entries and each button is tied to
// its handler in wire(). Both screen changes close this one.
class Form38 : public Screen {
    SCREEN(Form38, Screen)

    const Design& design() const override
    {
        static const Design d{form().backColor(0x00C0FFFF).withPicture("course/intro@"),
                              {
                                  //      name        left   top    width  height
                                  button("Command2", 11040, 7080, 1695, 495),
                                  button("Command3", 6720, 7080, 1695, 495),
                                  button("Command1", 2400, 7080, 1695, 495),
                              }};
        return d;
    }

    void wire() override
    {
        onClick("Command2", [this] { Command2_Click(); });
        onClick("Command3", [this] { Command3_Click(); });
        onClick("Command1", [this] { Command1_Click(); });
    }

    void Command2_Click() { switchTo("Form36", SwitchMode::Close); }
    void Command3_Click() { switchTo("Form44", SwitchMode::Close); }
    // The name is fixed here, unlike the puzzle's in Form36, which comes from the edition.
    void Command1_Click() { startProgram(QStringLiteral("vuzir.exe")); }
};

REGISTER_SCREEN("course", Form38);
// The name has to match the class registered just above.
static const StartScreenRegistrar start("course", "Form38");

} // namespace course
