// Number memory with two numbers, in view for five seconds.
#include "number_memory.h"

using namespace frame;

namespace puzzle {

// Differs from its sibling screens only in the layout it passes on. Its two cells start at 4680
// and 4680 + 1320 = 6000 twips, and the one interval of 5000 ms drives both timers.
class Form28 : public NumberMemoryScreen {
    SCREEN(Form28, NumberMemoryScreen)

    static NumberMemoryLayout layout(Lang lang)
    {
        // clang-format off
        return {.count = 2, .width = 11655, .height = 6120, .interval = 5000, .left = 4680, .top = 1920,
                .buttons = {.top = 4800, .back = 1680, .anew = 4680, .check = 7560},
                .banner = byLang(lang, puzzleLangs, QPoint(-465, 360), QPoint(1200, 360), QPoint(1147, 240),
                                 QPoint(727, 240)),
                .smileOnTop = true, .numberOnTop = true};
        // clang-format on
    }

    const Design& design() const override
    {
        // The language comes in as the lambda's argument, so the layout depends on nothing held by
        // the screen object.
        return designFor<Form28>(
            program().edition().lang, +[](Lang l) { return numberMemoryDesign(layout(l)); });
    }
};

REGISTER_SCREEN("puzzle", Form28);

} // namespace puzzle
