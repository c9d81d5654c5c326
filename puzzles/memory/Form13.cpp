// Number memory with three numbers, in view for ten seconds.
#include "number_memory.h"

using namespace frame;

namespace puzzle {

class Form13 : public NumberMemoryScreen {
    SCREEN(Form13, NumberMemoryScreen)

    static NumberMemoryLayout layout(Lang lang)
    {
        // clang-format off
        // the Kazakh and Russian buttons stand a little further right and are narrower
        const bool narrow = lang == Lang::Kazakh || lang == Lang::Russian;
        return {.count = 3, .width = 11655, .height = 5820, .interval = 10000, .left = 3840, .top = 1920,
                .buttons = narrow ? ButtonRow{4680, 1680, 4680, 7560, 2055} : ButtonRow{4680, 1560, 4560, 7440},
                .banner = byLang(lang, puzzleLangs, QPoint(-600, 240), QPoint(1080, 240), QPoint(1080, 240),
                                 QPoint(727, 240)),
                .smileOnTop = false, .numberOnTop = false};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form13>(
            program().edition().lang, +[](Lang l) { return numberMemoryDesign(layout(l)); });
    }
};

REGISTER_SCREEN("puzzle", Form13);

} // namespace puzzle
