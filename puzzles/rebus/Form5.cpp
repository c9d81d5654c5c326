// Subtraction rebus 1: a winter picture.
#include "puzzle_menu.h"
#include "subtraction_rebus.h"

using namespace frame;

namespace puzzle {

class Form5 : public SubtractionRebus {
    SCREEN(Form5, SubtractionRebus)

    static Design make(Lang)
    {
        SeasonLayout s;
        s.rows.t1 = 1440;
        s.rows.a = 2040;
        s.rows.markLeft = 6360;
        s.rows.rowNumberLeft = 1200;
        s.rows.rightMarkFirst = true;
        s.rows.title = {4005, 120};
        s.rows.againLeft = 9840, s.rows.checkLeft = 6360, s.rows.backLeft = 2760;
        s.rows.buttonTop = 6960;
        s.picture = "winter";
        s.tiles = kWinterTiles;
        s.markers = {QPoint(9360, 1920),  QPoint(11160, 1920), QPoint(9360, 3480),
                     QPoint(11160, 3480), QPoint(9360, 4680),  QPoint(11160, 4680)};
        return seasonDesign(s);
    }

    const Design& design() const override { return designFor<Form5>(program().edition().lang, make); }
};

REGISTER_SCREEN("puzzle", Form5);

} // namespace puzzle
