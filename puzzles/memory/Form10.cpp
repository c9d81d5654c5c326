// Magic square around 10: each side of the square adds up to 10; the smiling face of a side
// lies on top, and the screen opens with the focus on back.
#include "side_sum_square.h"

using namespace frame;

namespace puzzle {

class Form10 : public SideSumSquare {
    SCREEN(Form10, SideSumSquare)

    static SquareLayout layout(Lang lang)
    {
        // clang-format off
        using P = SquareLayout::Place;
        SquareLayout l{.centre = 10, .sadOnTop = false, .buttonsFirst = true,
                       .title = byLang(lang, puzzleLangs, QPoint(1920, 240), QPoint(1920, 240), QPoint(1440, 240), QPoint(1268, 120)),
                       .check = byLang(lang, puzzleLangs, P{4080}, P{4200}, P{3960, 2415}, P{3960}),
                       .again = byLang(lang, puzzleLangs, P{6720}, P{7080}, P{6840, 2295}, P{6720}),
                       .back = byLang(lang, puzzleLangs, P{1440}, P{1320}, P{1080, 2415}, P{1200})};
        if (lang == Lang::Kazakh)
            l.buttonTop = 6360, l.buttonHeight = 735;
        return l;
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form10>(
            program().edition().lang, +[](Lang l) { return squareDesign(layout(l)); });
    }
};

REGISTER_SCREEN("puzzle", Form10);

} // namespace puzzle
