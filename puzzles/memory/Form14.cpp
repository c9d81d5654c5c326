// Number memory with four numbers, in view for ten seconds (eleven in the Karakalpak edition).
#include "number_memory.h"

using namespace frame;

namespace puzzle {

class Form14 : public NumberMemoryScreen {
    SCREEN(Form14, NumberMemoryScreen)

    static NumberMemoryLayout layout(Lang lang)
    {
        // clang-format off
        return {.count = 4, .width = 11655, .height = 5820,
                .interval = byLang(lang, puzzleLangs, 10000, 11000, 10000, 10000), .left = 3360, .top = 1800,
                .buttons = lang == Lang::Russian ? ButtonRow{4560, 1680, 4800, 7800, 2055} : ButtonRow{4560, 1560, 4560, 7560},
                .banner = byLang(lang, puzzleLangs, QPoint(-600, 240), QPoint(1200, 240), QPoint(1200, 240),
                                 QPoint(727, 120)),
                .smileOnTop = true, .numberOnTop = true};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form14>(
            program().edition().lang, +[](Lang l) { return numberMemoryDesign(layout(l)); });
    }
};

REGISTER_SCREEN("puzzle", Form14);

} // namespace puzzle
