// Subtraction rebus 3: a summer picture.
#include "puzzle_menu.h"
#include "subtraction_rebus.h"

using namespace frame;

namespace puzzle {

class Form7 : public SubtractionRebus {
    SCREEN(Form7, SubtractionRebus)

    static Design make(Lang lang)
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
        s.tiles = kSummerTiles;
        s.markers = {QPoint(9000, 1920),  QPoint(10800, 1920), QPoint(9000, 3360),
                     QPoint(10800, 3360), QPoint(9000, 4800),  QPoint(10800, 4800)};
        return seasonDesign(s);
    }

    const Design& design() const override { return designFor<Form7>(program().edition().lang, make); }
};

REGISTER_SCREEN("puzzle", Form7);

} // namespace puzzle
