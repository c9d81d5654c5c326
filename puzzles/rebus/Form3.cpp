// Addition rebus 3: every right row puts one of six tiles of an autumn painting in place.
#include "picture_rebus.h"
#include "puzzle_menu.h"
#include "rebus_scenes.h"

using namespace frame;

namespace puzzle {

class Form3 : public PictureSheet {
    SCREEN(Form3, PictureSheet)

    static Design make(Lang)
    {
        RebusLayout l;
        l.t1 = 1440;
        l.a = 2280;
        l.markLeft = 6720;
        l.markDown = 120;
        l.rowNumberLeft = 1440;
        l.title = {3960, 120};
        l.againLeft = 9720, l.checkLeft = 6240, l.backLeft = 2520;
        l.scene = {
            partMarker(4, 11160, 3120),
            tilePicture("Image10", "autumn", kAutumnTiles, 4),
            partMarker(1, 9480, 1800),
            partMarker(2, 11160, 1800),
            partMarker(3, 9480, 3120),
            partMarker(5, 9480, 4800),
            partMarker(6, 11280, 4800),
            tilePicture("Image7", "autumn", kAutumnTiles, 1),
            tilePicture("Image8", "autumn", kAutumnTiles, 2),
            tilePicture("Image9", "autumn", kAutumnTiles, 3),
            tilePicture("Image11", "autumn", kAutumnTiles, 5),
            tilePicture("Image12", "autumn", kAutumnTiles, 6),
        };
        return rebusDesign(l);
    }

    const Design& design() const override { return designFor<Form3>(program().edition().lang, make); }

    const Parts& parts() const override
    {
        static const Parts p = rebusParts('+');
        return p;
    }
};

REGISTER_SCREEN("puzzle", Form3);

} // namespace puzzle
