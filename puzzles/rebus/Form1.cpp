// Addition rebus 1: every right row builds a part of a house with its fence and tree.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

class Form1 : public PictureRebus {
    SCREEN(Form1, PictureRebus)

    RebusLayout layout(Lang) const override
    {
        // clang-format off
        return {.beepOnAgain = true,
                .t1 = 1560, .a = 1320, .markLeft = 5520, .rowNumberLeft = 600, .title = {4005, 240},
                .againLeft = 9360, .checkLeft = 5760, .backLeft = 2400,
                // window and door on the wall, the roof's lower edge over the wall, markers on their parts
                .scene = {
                    partMarker(5, 8280, 4320),
                    partMarker(4, 12360, 3720),
                    partMarker(3, 10560, 3360),
                    partMarker(2, 11400, 2040),
                    partMarker(1, 11400, 3000),
                    scenePicture("Image11", houseFence),
                    scenePicture("Image10", houseDoor),
                    scenePicture("Image9", houseWindow),
                    scenePicture("Image8", houseRoof),
                    scenePicture("Image7", houseWall),
                    partMarker(6, 7920, 2400),
                    scenePicture("Image12", houseTree),
                }};
        // clang-format on
    }
};

REGISTER_SCREEN("puzzle", Form1);

} // namespace puzzle
