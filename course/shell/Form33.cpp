// Subtraction topic menu.
#include "menu_header.h"
#include "topic_menu.h"

using namespace frame;

namespace course {

class Form33 : public TopicMenu {
    SCREEN(Form33, TopicMenu)

    static std::vector<Ctl> common()
    {
        return {
            //       name          left   top    picture
            picture("Image9", 600, 1560, "course/birds_small"),
            picture("Image1", 3720, 2880, "course/digit1"),
            picture("Image2", 5280, 2880, "course/digit2"),
            picture("Image3", 6720, 2880, "course/digit3"),
            picture("Image4", 8160, 2880, "course/digit4"),
            picture("Image5(0)", 9720, 2880, "course/digit5"),
            picture("Image6", 4560, 4560, "course/digit6"),
            picture("Image7", 6360, 4560, "course/digit7"),
            picture("Image8", 8280, 4440, "course/digit8"),
            picture("Image22", -120, 3600, "course/table_sub@"),
            picture("Image10", 10800, 4200, "course/worksheet@"),
            // the picture difference along the bottom: three ducks less one duck leave two
            picture("Image17", 3960, 6960, "course/duck"),
            picture("Image18", 5040, 6960, "course/duck"),
            picture("Image19", 6120, 6960, "course/duck"),
            line("Line1", 7320, 7260, 7920, 7260, 0x0000FFFF).thick(3),
            picture("Image14", 8160, 6960, "course/duck"),
            line("Line2", 9360, 7140, 9960, 7140, 0x0000FFFF).thick(3),
            line("Line3", 9360, 7380, 9960, 7380, 0x0000FFFF).thick(3),
            picture("Image15", 10320, 6960, "course/duck"),
            picture("Image16", 11400, 6960, "course/duck"),
            button("Command1", 360, 6120, 1935, 615),
        };
    }

    // The Uzbek and Russian editions show the heading as a picture of its own, with no
    // handler; the others make it the second element of the digit 5's array.
    bool headingOpensFive() const
    {
        const Lang l = program().edition().lang;
        return l != Lang::Uzbek && l != Lang::Russian;
    }

    const Design& design() const override
    {
        static const Design withArray{
            form().withPicture("course/landscape"),
            {menuHeader("Shape4", 1455), picture("Image5(1)", 4680, 1680, "course/chapter5@"), common()}};
        static const Design withPicture{
            form().withPicture("course/landscape"),
            {menuHeader("Shape4", 1455), picture("Image23", 4680, 1680, "course/chapter5@"), common()}};
        return headingOpensFive() ? withArray : withPicture;
    }

    std::vector<Entry> entries() const override
    {
        std::vector<Entry> e = {
            {"Image1", "Form5", SwitchMode::Hide},     // a - ? = b
            {"Image2", "Form20", SwitchMode::Hide},    // a - b = ?
            {"Image3", "Form21", SwitchMode::Hide},    // ? - b = c
            {"Image4", "Form8", SwitchMode::Hide},     // number tree
            {"Image5(0)", "Form27", SwitchMode::Hide}, // fixed numbers minus k
            {"Image6", "Form32", SwitchMode::Hide},    // term table: the difference
            {"Image7", "Form17", SwitchMode::Hide},    // term table: the minuend
            {"Image8", "Form30", SwitchMode::Hide},    // five rows minus k
            {"Image22", "Form23", SwitchMode::Hide},   // subtraction table
            {"Image10", "Form42", SwitchMode::Hide},   // subtraction worksheet
            {"Command1", "Form36", SwitchMode::Close},
        };
        if (headingOpensFive())
            e.push_back({"Image5(1)", "Form27", SwitchMode::Hide});
        return e;
    }
};

REGISTER_SCREEN("course", Form33);

} // namespace course
