// Addition rebus 1: every right row builds a part of a house with its fence and tree.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

class Form1 : public PictureRebus {
    SCREEN(Form1, PictureRebus)

    RebusLayout layout(Lang) const override
    {
        RebusLayout l;
        l.beepOnAgain = true;
        l.t1 = 1560;
        l.a = 1320;
        l.markLeft = 5520;
        l.rowNumberLeft = 600;
        l.title = {4005, 240};
        l.againLeft = 9360, l.checkLeft = 5760, l.backLeft = 2400;
        // window and door on the wall, the roof's lower edge over the wall, markers on their parts
        l.scene = {
            partMarker(5, 8280, 4320),
            partMarker(4, 12360, 3720),
            partMarker(3, 10560, 3360),
            partMarker(2, 11400, 2040),
            partMarker(1, 11400, 3000),
            picture("Image11", 6360, 3780, "rebus/house_fence"),
            picture("Image10", 12075, 3480, "rebus/house_door"),
            picture("Image9", 10200, 3120, "rebus/house_window"),
            picture("Image8", 9480, 2160, "rebus/house_roof"),
            picture("Image7", 9765, 2685, "rebus/house_wall"),
            partMarker(6, 7920, 2400),
            picture("Image12", 7560, 1920, "rebus/house_tree"),
        };
        return l;
    }
};

REGISTER_SCREEN("puzzle", Form1);

} // namespace puzzle
