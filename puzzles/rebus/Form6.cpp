// Subtraction rebus 2: a spring picture. The Russian edition stands 240 twips lower.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

// The language shifts the rows, markers and tiles together. The title moves by 120 only and the
// buttons stay at 6840 in both editions.
class Form6 : public PictureRebus {
    SCREEN(Form6, PictureRebus)

    RebusLayout layout(Lang lang) const override
    {
        const bool russian = lang == Lang::Russian;
        // One top for each pair of markers, 240 lower in Russian: 1800 becomes 2040. A change here
        // must go with the tiles, or the markers no longer stand on their parts.
        const int marks[3] = {russian ? 2040 : 1800, russian ? 3240 : 3000, russian ? 4800 : 4560};
        // clang-format off
        // the Russian edition's tiles: the painting's places lower down
        static constexpr Tiles russianTiles{{{8640, 1560, 1875, 1575}, {10515, 1560, 1875, 1575},
                                             {8640, 3120, 1875, 1605}, {10515, 3120, 1905, 1605},
                                             {8640, 4710, 1875, 1575}, {10515, 4710, 1890, 1590}}};
        // With t1 at 1440 row 6 begins at 1440 + 5 * 840 = 5640, otherwise at 5400, both above the
        // buttons.
        return seasonRebus({
            .rows = {.t1 = russian ? 1440 : 1200, .a = 1920, .markLeft = 6240, .markDown = 120, .rowNumberLeft = 1200,
                     .title = {4005, russian ? 120 : 0},
                     .againLeft = 9720, .checkLeft = 6120, .backLeft = 2400, .buttonTop = 6840, .rightMarkFirst = true},
            .picture = "spring",
            .tiles = russian ? russianTiles : springTiles,
            .markers = {QPoint(9480, marks[0]), QPoint(11040, marks[0]),
                        QPoint(9480, marks[1]), QPoint(11040, marks[1]),
                        QPoint(9600, marks[2]), QPoint(11040, marks[2])},
        });
        // clang-format on
    }
};

REGISTER_SCREEN("puzzle", Form6);

} // namespace puzzle
