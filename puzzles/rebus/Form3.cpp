// Addition rebus 3: every right row puts one of six tiles of an autumn painting in place.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

// The columns follow from a: 2280, 3840 and 5400, with the marks beyond them at 6720. Values not
// given here keep the defaults of RebusLayout, among them the operator '+' and the button top
// 6960. Tile k must stay in Image(6 + k), since rebusParts() rewards row k with that picture. The
// scene runs top first, so each marker has to come before its own tile or the tile would cover it.
class Form3 : public PictureRebus {
    SCREEN(Form3, PictureRebus)

    RebusLayout layout(Lang) const override
    {
        // clang-format off
        return {.t1 = 1440, .a = 2280, .markLeft = 6720, .markDown = 120, .rowNumberLeft = 1440, .title = {3960, 120},
                .againLeft = 9720, .checkLeft = 6240, .backLeft = 2520,
                .scene = {
                    partMarker(4, 11160, 3120),
                    tilePicture("Image10", "autumn", autumnTiles, 4),
                    partMarker(1, 9480, 1800),
                    partMarker(2, 11160, 1800),
                    partMarker(3, 9480, 3120),
                    partMarker(5, 9480, 4800),
                    partMarker(6, 11280, 4800),
                    tilePicture("Image7", "autumn", autumnTiles, 1),
                    tilePicture("Image8", "autumn", autumnTiles, 2),
                    tilePicture("Image9", "autumn", autumnTiles, 3),
                    tilePicture("Image11", "autumn", autumnTiles, 5),
                    tilePicture("Image12", "autumn", autumnTiles, 6),
                }};
        // clang-format on
    }
};

REGISTER_SCREEN("puzzle", Form3);

} // namespace puzzle
