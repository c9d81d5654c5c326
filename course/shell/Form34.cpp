// Comparison topic menu.
#include "menu_header.h"
#include "topic_menu.h"

using namespace frame;

namespace course {

// Two tables make up this menu: the design says what is drawn and where, and the entries tie a
// control's name to the screen it opens and to whether the menu hides or closes. The tables meet
// through the name strings alone, so renaming a control in one means renaming it in the other.
// Form36 opens this menu with its Image3 bar, and Command1 leads back there.
class Form34 : public TopicMenu {
    SCREEN(Form34, TopicMenu)

    const Design& design() const override
    {
        // Built on the first call and shared by every instance of the class, so nothing that
        // differs between instances belongs in it. The unqualified menuHeader is the one in
        // course, which hides the frame function of the same name.
        static const Design d{form().withPicture("course/landscape"),
                              {
                                  menuHeader("Shape4", 1455),
                                  //       name      left   top    picture
                                  picture("Image9", 3240, 1800, "course/chapter3@"),
                                  picture("Image7", 240, 1680, "course/birds"),
                                  picture("Image1", 4080, 3240, "course/digit1"),
                                  picture("Image2", 5640, 3240, "course/digit2"),
                                  picture("Image3", 7200, 3240, "course/digit3"),
                                  picture("Image4", 8880, 3240, "course/digit4"),
                                  picture("Image5", 5400, 4800, "course/digit5"),
                                  picture("Image6", 7200, 4800, "course/digit6"),
                                  picture("Image8", 240, 4080, "course/worksheet@"),
                                  // the picture comparison along the bottom: three apples are more than two
                                  label("Label1", 7560, 7320, 495, 615, ">").clear().font(24).color(0x0000FFFF),
                                  picture("Image14", 4200, 7080, "course/apple_small"),
                                  picture("Image15", 5280, 7080, "course/apple_small"),
                                  picture("Image16", 6360, 7080, "course/apple_small"),
                                  picture("Image17", 8040, 7080, "course/apple_small"),
                                  picture("Image18", 9120, 7080, "course/apple_small"),
                                  button("Command1", 360, 6120, 1935, 615),
                              }};
        return d;
    }

    std::vector<Entry> entries() const override
    {
        // The chapter heading Image9, the birds and the apples Image14 to Image18 have no row, so
        // they get no target here.
        return {
            {"Image1", "Form1", SwitchMode::Hide},  // two numbers with sign buttons
            {"Image2", "Form15", SwitchMode::Hide}, // apples against pears
            {"Image3", "Form9", SwitchMode::Hide},  // nine pairs on an arch
            {"Image4", "Form16", SwitchMode::Hide}, // a + b ? c
            {"Image5", "Form24", SwitchMode::Hide}, // a - b ? c
            {"Image6", "Form39", SwitchMode::Hide}, // a + b ? c - d
            {"Image8", "Form43", SwitchMode::Hide}, // comparison worksheet
            {"Command1", "Form36", SwitchMode::Close},
        };
    }
};

REGISTER_SCREEN("course", Form34);

} // namespace course
