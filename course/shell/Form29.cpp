// Addition topic menu.
#include "menu_header.h"
#include "topic_menu.h"

using namespace frame;

namespace course {

// Holds two tables joined by control name: design places the pictures and the button, and entries
// says which of them open a screen. Renaming a control or changing its target means keeping both
// in step.
class Form29 : public TopicMenu {
    SCREEN(Form29, TopicMenu)

    const Design& design() const override
    {
        // Built once, on the first call, and shared by later calls. That works because nothing
        // here depends on the edition, unlike the subtraction menu, which keeps two designs and
        // picks one by language. In the sum along the bottom, Line1 and Line2 cross at 6780, 7260,
        // the middle of both, to form the plus; Line3 and Line4 are parallel, 240 apart, and form
        // the equals sign. Moving one line of a pair means moving the other.
        static const Design d{form().withPicture("course/landscape"),
                              {
                                  menuHeader("Shape1", 1575),
                                  //       name       left   top    picture
                                  picture("Image12", 5040, 1920, "course/chapter4@"),
                                  picture("Image25", 600, 1560, "course/birds_small"),
                                  picture("Image1", 3600, 3120, "course/digit1"),
                                  picture("Image2", 5040, 3120, "course/digit2"),
                                  picture("Image3", 6720, 3240, "course/digit3"),
                                  picture("Image4", 8280, 3120, "course/digit4"),
                                  picture("Image5", 9720, 3240, "course/digit5"),
                                  picture("Image6", 4080, 4800, "course/digit6"),
                                  picture("Image7", 5640, 4800, "course/digit7"),
                                  picture("Image8", 7320, 4680, "course/digit8"),
                                  picture("Image9", 8880, 4680, "course/digit9"),
                                  picture("Image10", 10440, 4800, "course/digit10_small"),
                                  picture("Image24", 0, 3480, "course/table_add@"),
                                  picture("Image26", 11040, 3960, "course/worksheet@"),
                                  // the picture sum along the bottom: two fish and one fish make three
                                  picture("Image14", 3960, 6960, "course/fish_small"),
                                  picture("Image15", 5040, 6960, "course/fish_small"),
                                  line("Line1", 6480, 7260, 7080, 7260, 0x0080FFFF).thick(3),
                                  line("Line2", 6780, 6960, 6780, 7560, 0x0080FFFF).thick(3),
                                  picture("Image16", 7440, 6960, "course/fish_small"),
                                  line("Line3", 8880, 7140, 9480, 7140, 0x0080FFFF).thick(3),
                                  line("Line4", 8880, 7380, 9480, 7380, 0x0080FFFF).thick(3),
                                  picture("Image17", 9840, 6960, "course/fish_small"),
                                  picture("Image18", 10920, 6960, "course/fish_small"),
                                  picture("Image19", 12000, 6960, "course/fish_small"),
                                  button("Command1", 480, 6120, 1935, 615),
                              }};
        // The reference stays valid after the return because d is static.
        return d;
    }

    // Pictures without an entry here, such as the chapter heading Image12, the birds and the fish,
    // are given no target by this menu.
    std::vector<Entry> entries() const override
    {
        // The exercises, the table and the worksheet are entered with Hide, while Command1 goes to
        // Form36 with Close, the mode the exercises' own back buttons use. Form numbers do not
        // follow picture numbers, so read each pair as it stands: digit 1 opens Form18, but digit
        // 3 opens Form4.
        return {
            {"Image1", "Form18", SwitchMode::Hide},  // a + b = ?
            {"Image2", "Form19", SwitchMode::Hide},  // ? + a = b
            {"Image3", "Form4", SwitchMode::Hide},   // a + ? = b
            {"Image4", "Form2", SwitchMode::Hide},   // number composition
            {"Image5", "Form3", SwitchMode::Hide},   // add n to fixed numbers
            {"Image6", "Form10", SwitchMode::Hide},  // three rows plus n
            {"Image7", "Form12", SwitchMode::Hide},  // five rows plus n
            {"Image8", "Form25", SwitchMode::Hide},  // splits of a whole
            {"Image9", "Form26", SwitchMode::Hide},  // number houses
            {"Image10", "Form7", SwitchMode::Hide},  // make-ten wheel
            {"Image24", "Form22", SwitchMode::Hide}, // addition table
            {"Image26", "Form41", SwitchMode::Hide}, // addition worksheet
            {"Command1", "Form36", SwitchMode::Close},
        };
    }
};

REGISTER_SCREEN("course", Form29);

} // namespace course
