// Subtraction rebus 3: a summer picture.
#include "picture_rebus.h"

using namespace frame;

namespace puzzle {

class Form7 : public PictureRebus {
    SCREEN(Form7, PictureRebus)

    RebusLayout layout(Lang lang) const override
    {
        SeasonLayout s;
        s.rows.t1 = 1440;
        s.rows.a = 2280;
        s.rows.markLeft = 6480;
        s.rows.rowNumberLeft = 1320;
        s.rows.title = {4005, lang == Lang::Russian ? 120 : 0};
        s.rows.againLeft = 10080, s.rows.checkLeft = 6600, s.rows.backLeft = 3000;
        s.rows.buttonTop = 6840;
        s.picture = "summer";
        s.tiles = {QRect(8400, 1440, 1875, 1590),  QRect(10275, 1440, 1905, 1545), QRect(8400, 3000, 1875, 1575),
                   QRect(10275, 2985, 1905, 1605), QRect(8400, 4575, 1875, 1590),  QRect(10275, 4575, 1905, 1605)};
        s.markers = {QPoint(9000, 1920),  QPoint(10800, 1920), QPoint(9000, 3360),
                     QPoint(10800, 3360), QPoint(9000, 4800),  QPoint(10800, 4800)};
        return seasonRebus(s);
    }
};

REGISTER_SCREEN("puzzle", Form7);

} // namespace puzzle
