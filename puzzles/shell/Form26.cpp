// The magic-square section menu: the numbers 9 and 10, one per square.
#include "puzzle_menu.h"

using namespace frame;

namespace puzzle {

// Builds a menu screen with two number pictures and a back button, and maps each of these three
// controls to the screen it opens. make() lays out the controls for one language and design()
// supplies the result, while entries() ties control names to targets. The two meet through the
// names alone, so renaming a control in make() means renaming it in entries() too.
class Form26 : public MenuScreen {
    SCREEN(Form26, MenuScreen)

    static Design make(Lang lang)
    {
        // The four values stand in the order Turkmen, Karakalpak, Kazakh, Russian.
        const QPoint title =
            byLang(lang, puzzleLangs, QPoint(3480, 2040), QPoint(3600, 2160), QPoint(3240, 2040), QPoint(3000, 2040));
        const QPoint banner =
            byLang(lang, puzzleLangs, QPoint(3315, 240), QPoint(3315, 240), QPoint(1875, 0), QPoint(1800, 120));
        std::vector<Ctl> water;
        // nine ducks on the left and ten ducklings on the right, in two rows each
        for (int k = 0; k < 9; ++k)
            water.push_back(picture(QStringLiteral("Image%1").arg(20 + k), k < 5 ? 240 + 960 * k : 720 + 960 * (k - 5),
                                    k < 5 ? 6960 : 7440, "puzzle/duck_small"));
        // Numbering from Image30 keeps clear of the ducks' Image20 to Image28.
        for (int k = 0; k < 10; ++k)
            water.push_back(picture(QStringLiteral("Image%1").arg(30 + k),
                                    k < 5 ? 7800 + 1200 * k : 8400 + 1200 * (k - 5), k < 5 ? 6960 : 7560,
                                    "puzzle/duckling"));
        return Design{menuWindow(),
                      {button("Command1", 720, 5880, 2055, 615), picture("Image3", 5400, 3600, digit(9)),
                       picture("Image4", 7680, 3720, "course/digit10_small"),
                       picture("Image1", title.x(), title.y(), "puzzle/title_square@"), menuHeader(banner),
                       picture("Image7", 480, 1920, "course/birds"), water}};
    }

    const Design& design() const override { return designFor<Form26>(program().edition().lang, make); }

    std::vector<Entry> entries() const override
    {
        return {
            {"Image3", "Form9", SwitchMode::Close},  // the square around 9
            {"Image4", "Form10", SwitchMode::Close}, // the square around 10
            {"Command1", "Form12", SwitchMode::Close},
        };
    }
};

REGISTER_SCREEN("puzzle", Form26);

} // namespace puzzle
