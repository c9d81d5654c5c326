// Subtraction rebus 1: a winter picture.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

// The operator and the beep are not given here because seasonRebus() sets both, and it also builds
// the scene. The entry markers[k - 1] belongs to row k, so the points run left, right, then down,
// in the order of the tiles.
class Form5 : public PictureRebus {
    SCREEN(Form5, PictureRebus)

    RebusLayout layout(Lang) const override
    {
        // clang-format off
        return seasonRebus({
            .rows = {.t1 = 1440, .a = 2040, .markLeft = 6360, .rowNumberLeft = 1200, .title = {4005, 120},
                     .againLeft = 9840, .checkLeft = 6360, .backLeft = 2760, .buttonTop = 6960, .rightMarkFirst = true},
            .picture = "winter",
            .tiles = winterTiles,
            .markers = {QPoint(9360, 1920), QPoint(11160, 1920),
                        QPoint(9360, 3480), QPoint(11160, 3480),
                        QPoint(9360, 4680), QPoint(11160, 4680)},
        });
        // clang-format on
    }
};

REGISTER_SCREEN("puzzle", Form5);

} // namespace puzzle
