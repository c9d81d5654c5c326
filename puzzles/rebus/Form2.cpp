// Addition rebus 2: every right row builds a part of a school by a street.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

class Form2 : public PictureRebus {
    SCREEN(Form2, PictureRebus)

    RebusLayout layout(Lang) const override
    {
        // clang-format off
        return {.t1 = 1440, .a = 1320, .markLeft = 5520, .markDown = 120, .rowNumberLeft = 600, .title = {4005, 120},
                .againLeft = 9840, .checkLeft = 6120, .backLeft = 2400,
                // door and windows on the wall; the street with its board carries the edition's word
                .scene = {
                    partMarker(4, 9360, 3960),
                    partMarker(3, 8040, 2400),
                    scenePicture("Image10", schoolDoor),
                    scenePicture("Image9", schoolWindows),
                    partMarker(1, 8760, 3120),
                    partMarker(2, 9240, 1320),
                    partMarker(5, 12840, 2760),
                    partMarker(6, 8400, 5880),
                    scenePicture("Image7", schoolWall),
                    scenePicture("Image8", schoolRoof),
                    scenePicture("Image11", trafficLight),
                    scenePicture("Image12", street),
                }};
        // clang-format on
    }
};

REGISTER_SCREEN("puzzle", Form2);

} // namespace puzzle
