// Number memory with five numbers, in view for ten seconds.
#include "number_memory.h"

using namespace frame;

namespace puzzle {

// Supplies only a layout; drawing and judging come from NumberMemoryScreen. Five is the largest
// count possible, since the table of cell names and the remembered numbers each hold five entries.
// The last cell starts at 2760 + 1320 * 4 = 8040 twips and ends at 9015, within the width of
// 11655.
class Form15 : public NumberMemoryScreen {
    SCREEN(Form15, NumberMemoryScreen)

    static NumberMemoryLayout layout(Lang lang)
    {
        // clang-format off
        return {.count = 5, .width = 11655, .height = 5820, .interval = 10000, .left = 2760, .top = 1560,
                .buttons = byLang(lang, puzzleLangs, ButtonRow{4320, 1800, 4800, 7800, 2055},
                                  ButtonRow{4320, 1680, 4560, 7560}, ButtonRow{4320, 1800, 4680, 7680, 2055},
                                  ButtonRow{4320, 1800, 4680, 7680, 2055}),
                .banner = byLang(lang, puzzleLangs, QPoint(-720, 120), QPoint(1200, 0), QPoint(1200, 0),
                                 QPoint(727, 120)),
                .smileOnTop = false, .numberOnTop = false};
        // clang-format on
    }

    const Design& design() const override
    {
        // The unary plus turns the lambda into a plain function pointer, which works only while it
        // captures nothing.
        return designFor<Form15>(
            program().edition().lang, +[](Lang l) { return numberMemoryDesign(layout(l)); });
    }
};

REGISTER_SCREEN("puzzle", Form15);

} // namespace puzzle
