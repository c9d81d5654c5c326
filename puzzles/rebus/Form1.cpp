// Addition rebus 1: every right row builds a part of a house with its fence and tree.
#include "picture_rebus.h"
#include "puzzle_menu.h"
#include "rebus_scenes.h"

using namespace frame;

namespace puzzle {

class Form1 : public PictureSheet {
    SCREEN(Form1, PictureSheet)

    static Design make(Lang)
    {
        RebusLayout l;
        l.t1 = 1560;
        l.a = 1320;
        l.markLeft = 5520;
        l.rowNumberLeft = 600;
        l.title = {4005, 240};
        l.againLeft = 9360, l.checkLeft = 5760, l.backLeft = 2400;
        // window and door on the wall, the roof's lower edge over the wall, markers on their parts
        // clang-format off
        l.scene = {
            partMarker(5, 8280, 4320),
            partMarker(4, 12360, 3720),
            partMarker(3, 10560, 3360),
            partMarker(2, 11400, 2040),
            partMarker(1, 11400, 3000),
            scenePicture("Image11", kHouseFence),
            scenePicture("Image10", kHouseDoor),
            scenePicture("Image9", kHouseWindow),
            scenePicture("Image8", kHouseRoof),
            scenePicture("Image7", kHouseWall),
            partMarker(6, 7920, 2400),
            scenePicture("Image12", kHouseTree),
        };
        // clang-format on
        return rebusDesign(l);
    }

    const Design& design() const override { return designFor<Form1>(program().edition().lang, make); }

    const Parts& parts() const override
    {
        static const Parts p = [] {
            Parts p = rebusParts('+');
            p.beepOnAgain = true;
            return p;
        }();
        return p;
    }
};

REGISTER_SCREEN("puzzle", Form1);

} // namespace puzzle
