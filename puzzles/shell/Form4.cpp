// The rebus section menu: seven digits, one per rebus.
#include "puzzle_menu.h"

using namespace frame;

namespace puzzle {

// Builds a menu screen of seven digit pictures and a back button, and maps each to the screen it
// opens. make() places the controls for the language and entries() names their targets; the
// control names are what joins the two, so they have to agree.
class Form4 : public MenuScreen {
    SCREEN(Form4, MenuScreen)

    static Design make(Lang lang)
    {
        // Language decides the places of the back button, digit 1, the title and the banner;
        // digits 2 to 7 stand at the same spot in every edition.
        const int back = byLang(lang, puzzleLangs, 840, 600, 720, 720);
        const int one = byLang(lang, puzzleLangs, 3840, 3960, 3840, 3840);
        const int title = byLang(lang, puzzleLangs, 3960, 3840, 3960, 3960);
        const QPoint banner =
            byLang(lang, puzzleLangs, QPoint(3315, 240), QPoint(3315, 240), QPoint(1680, 120), QPoint(1560, 120));
        // Digit 7 sits on Image18, breaking the run of Image1 to Image6, and entries() has to use
        // that name.
        return Design{menuWindow(),
                      {button("Command3", back, 6000, 2055, 615), picture("Image1", one, 2880, digit(1)),
                       picture("Image2", 5760, 2880, digit(2)), picture("Image3", 7680, 2880, digit(3)),
                       picture("Image4", 9240, 2880, digit(4)), picture("Image5", 4800, 4440, digit(5)),
                       picture("Image6", 6600, 4440, digit(6)), picture("Image18", 8640, 4440, digit(7)),
                       picture("Image19", title, 1680, "puzzle/title_rebus@"), menuHeader(banner),
                       picture("Image7", 480, 1920, "course/birds"), waterRow()}};
    }

    const Design& design() const override { return designFor<Form4>(program().edition().lang, make); }

    std::vector<Entry> entries() const override
    {
        // From digit 4 on, the form number is one ahead of the digit, since Form4 is this menu
        // itself: digit 4 opens Form5 and digit 7 opens Form8.
        return {
            {"Image1", "Form1", SwitchMode::Close}, // addition rebus: the house
            {"Image2", "Form2", SwitchMode::Close}, // addition rebus: the school
            {"Image3", "Form3", SwitchMode::Close}, // addition rebus: autumn tiles
            {"Image4", "Form5", SwitchMode::Close}, // subtraction rebuses
            {"Image5", "Form6", SwitchMode::Close},    {"Image6", "Form7", SwitchMode::Close},
            {"Image18", "Form8", SwitchMode::Close}, // comparison rebus
            {"Command3", "Form12", SwitchMode::Close},
        };
    }
};

REGISTER_SCREEN("puzzle", Form4);

} // namespace puzzle
