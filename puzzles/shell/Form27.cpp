// The mental gymnastics section menu: eight digits, one per puzzle.
#include "puzzle_menu.h"

using namespace frame;

namespace puzzle {

// Builds a menu screen of eight digit pictures and a back button, each opening its own screen.
// make() walks names, the language's positions and the digit numbers with one index, so place i
// shows digit i + 1 under the control name names[i]. entries() repeats those names as literals
// beside their targets, so a change to names has to be made there as well, or a digit would lead
// to the wrong screen or to none.
class Form27 : public MenuScreen {
    SCREEN(Form27, MenuScreen)

    static constexpr const char* names[8] = {"Image12", "Image10", "Image2", "Image3",
                                             "Image4",  "Image5",  "Image6", "Image1"};

    static Design make(Lang lang)
    {
        // The struct wraps the array because a plain array cannot be returned by value from a
        // function such as byLang.
        struct Digits {
            QPoint at[8];
        };
        // Positions run in digit order, four in the upper row and then four in the lower, with one
        // block per language: Turkmen, Karakalpak, Kazakh, Russian.
        const Digits d = byLang<Digits>(lang, puzzleLangs,
                                        {{{3480, 3000},
                                          {5280, 3000},
                                          {6960, 3000},
                                          {8880, 3000},
                                          {3600, 4560},
                                          {5400, 4560},
                                          {7080, 4560},
                                          {8880, 4440}}},
                                        {{{3720, 3120},
                                          {5280, 3120},
                                          {6960, 3000},
                                          {8640, 3000},
                                          {3720, 4560},
                                          {5280, 4560},
                                          {6960, 4560},
                                          {8760, 4440}}},
                                        {{{3960, 2760},
                                          {5640, 2760},
                                          {7200, 2760},
                                          {9000, 2880},
                                          {3960, 4320},
                                          {5520, 4320},
                                          {7200, 4320},
                                          {9000, 4320}}},
                                        {{{4320, 3000},
                                          {5880, 3000},
                                          {7200, 3000},
                                          {8760, 3000},
                                          {4320, 4560},
                                          {5880, 4560},
                                          {7200, 4560},
                                          {8880, 4560}}});
        // The title's left edge alone varies by language; its top is fixed at 1800 below.
        const int title = byLang(lang, puzzleLangs, 2880, 3120, 2880, 3120);
        const QPoint banner =
            byLang(lang, puzzleLangs, QPoint(3315, 240), QPoint(3315, 240), QPoint(1680, 120), QPoint(1680, 120));

        std::vector<Ctl> digits;
        // The control numbers do not follow the digits: i = 0 puts digit 1 on Image12 and i = 7
        // puts digit 8 on Image1.
        for (int i = 0; i < 8; ++i)
            digits.push_back(picture(names[i], d.at[i].x(), d.at[i].y(), digit(i + 1)));
        std::vector<Ctl> water{picture("Image8", 2160, 7080, "puzzle/duck")};
        // The ducklings take Image20 to Image29, just past the title's Image19. k % 3 makes the
        // row bob through tops 6960, 7200 and 7440, so k = 4 stands at (7440, 7200).
        for (int k = 0; k < 10; ++k)
            water.push_back(picture(QStringLiteral("Image%1").arg(20 + k), 3600 + 960 * k, 6960 + 240 * (k % 3),
                                    "puzzle/duckling"));
        // The digits are stored before the title, so where the Kazakh digits reach up into the
        // title the digits take the click.
        return Design{menuWindow(),
                      {button("Command1", 720, 5880, 2055, 615), digits,
                       picture("Image19", title, 1800, "puzzle/title_gymnastics@"), menuHeader(banner),
                       picture("Image7", 480, 1920, "course/birds"), water}};
    }

    const Design& design() const override { return designFor<Form27>(program().edition().lang, make); }

    std::vector<Entry> entries() const override
    {
        // Listed in digit order, with the way back to the main menu last. The control name decides
        // the target, so digit 1, shown by Image12, opens Form29, while Image1 shows digit 8 and
        // opens Form25.
        return {
            {"Image12", "Form29", SwitchMode::Close}, // finger sum
            {"Image10", "Form20", SwitchMode::Close}, // odd and even staircases
            {"Image2", "Form22", SwitchMode::Close},  // find the extra number
            {"Image3", "Form21", SwitchMode::Close},  // number pyramid
            {"Image4", "Form19", SwitchMode::Close},  // flower sheet
            {"Image5", "Form23", SwitchMode::Close},  // spring sheet
            {"Image6", "Form24", SwitchMode::Close},  // summer sheet
            {"Image1", "Form25", SwitchMode::Close},  // autumn sheet
            {"Command1", "Form12", SwitchMode::Close},
        };
    }
};

REGISTER_SCREEN("puzzle", Form27);

} // namespace puzzle
