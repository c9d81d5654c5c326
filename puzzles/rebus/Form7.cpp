// Subtraction rebus 3: a summer picture.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

// Only the title's top depends on the language; rows, tiles and markers are the same in both
// editions. As rightMarkFirst keeps its default, false, the question mark is stacked above the
// tick, which is harmless while a row shows one mark at a time.
class Form7 : public PictureRebus {
    SCREEN(Form7, PictureRebus)

    RebusLayout layout(Lang lang) const override
    {
        // clang-format off
        return seasonRebus({
            .rows = {.t1 = 1440, .a = 2280, .markLeft = 6480, .rowNumberLeft = 1320,
                     .title = {4005, lang == Lang::Russian ? 120 : 0},
                     .againLeft = 10080, .checkLeft = 6600, .backLeft = 3000, .buttonTop = 6840},
            .picture = "summer",
            .tiles = summerTiles,
            .markers = {QPoint(9000, 1920), QPoint(10800, 1920),
                        QPoint(9000, 3360), QPoint(10800, 3360),
                        QPoint(9000, 4800), QPoint(10800, 4800)},
        });
        // clang-format on
    }
};

REGISTER_SCREEN("puzzle", Form7);

} // namespace puzzle
