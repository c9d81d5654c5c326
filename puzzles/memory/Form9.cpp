// Magic square around 9: each side of the square adds up to 9; the sad face of a side lies
// on top.
#include "side_sum_square.h"

using namespace frame;

namespace puzzle {

class Form9 : public SideSumSquare {
    SCREEN(Form9, SideSumSquare)

    static SquareLayout layout(Lang lang)
    {
        // clang-format off
        using P = SquareLayout::Place;
        return {.centre = 9, .sadOnTop = true, .buttonsFirst = false,
                .title = byLang(lang, puzzleLangs, QPoint(1920, 240), QPoint(1920, 240), QPoint(1560, 240), QPoint(1268, 120)),
                .check = byLang(lang, puzzleLangs, P{4080}, P{4200}, P{4080}, P{3960}),
                .again = byLang(lang, puzzleLangs, P{6840}, P{7080}, P{6840}, P{6720}),
                .back = byLang(lang, puzzleLangs, P{1440}, P{1320}, P{1320}, P{1320})};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form9>(
            program().edition().lang, +[](Lang l) { return squareDesign(layout(l)); });
    }
};

REGISTER_SCREEN("puzzle", Form9);

} // namespace puzzle
