// Addition rebus 3: every right row puts one of six tiles of an autumn painting in place.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

class Form3 : public PictureRebus {
    SCREEN(Form3, PictureRebus)

    RebusLayout layout(Lang) const override
    {
        // clang-format off
        return {.t1 = 1440, .a = 2280, .markLeft = 6720, .markDown = 120, .rowNumberLeft = 1440, .title = {3960, 120},
                .againLeft = 9720, .checkLeft = 6240, .backLeft = 2520,
                .scene = {
                    partMarker(4, 11160, 3120),
                    picture("Image10", 10620, 3000, "rebus/autumn4"),
                    partMarker(1, 9480, 1800),
                    partMarker(2, 11160, 1800),
                    partMarker(3, 9480, 3120),
                    partMarker(5, 9480, 4800),
                    partMarker(6, 11280, 4800),
                    picture("Image7", 8760, 1440, "rebus/autumn1"),
                    picture("Image8", 10620, 1440, "rebus/autumn2"),
                    picture("Image9", 8760, 3000, "rebus/autumn3"),
                    picture("Image11", 8760, 4605, "rebus/autumn5"),
                    picture("Image12", 10620, 4560, "rebus/autumn6"),
                }};
        // clang-format on
    }
};

REGISTER_SCREEN("puzzle", Form3);

} // namespace puzzle
