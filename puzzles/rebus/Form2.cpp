// Addition rebus 2: every right row builds a part of a school by a street.
#include "picture_rebus.h"
#include "puzzle_menu.h"
#include "rebus_scenes.h"

using namespace frame;

namespace puzzle {

class Form2 : public PictureSheet {
    SCREEN(Form2, PictureSheet)

    static Design make(Lang)
    {
        RebusLayout l;
        l.t1 = 1440;
        l.a = 1320;
        l.markLeft = 5520;
        l.markDown = 120;
        l.rowNumberLeft = 600;
        l.title = {4005, 120};
        l.againLeft = 9840, l.checkLeft = 6120, l.backLeft = 2400;
        // door and windows on the wall; the street with its board carries the edition's word
        l.scene = {
            partMarker(4, 9360, 3960),
            partMarker(3, 8040, 2400),
            scenePicture("Image10", kSchoolDoor),
            scenePicture("Image9", kSchoolWindows),
            partMarker(1, 8760, 3120),
            partMarker(2, 9240, 1320),
            partMarker(5, 12840, 2760),
            partMarker(6, 8400, 5880),
            scenePicture("Image7", kSchoolWall),
            scenePicture("Image8", kSchoolRoof),
            scenePicture("Image11", kTrafficLight),
            scenePicture("Image12", kStreet),
        };
        return rebusDesign(l);
    }

    const Design& design() const override { return designFor<Form2>(program().edition().lang, make); }

    const Parts& parts() const override
    {
        static const Parts p = rebusParts('+');
        return p;
    }
};

REGISTER_SCREEN("puzzle", Form2);

} // namespace puzzle
