// Subtraction rebus 2: a spring picture. The Russian edition stands 240 twips lower.
#include "puzzle_menu.h"
#include "subtraction_rebus.h"

using namespace frame;

namespace puzzle {

class Form6 : public SubtractionRebus {
    SCREEN(Form6, SubtractionRebus)

    static Design make(Lang lang)
    {
        const bool russian = lang == Lang::Russian;
        SeasonLayout s;
        s.rows.t1 = russian ? 1440 : 1200;
        s.rows.a = 1920;
        s.rows.markLeft = 6240;
        s.rows.markDown = 120;
        s.rows.rowNumberLeft = 1200;
        s.rows.rightMarkFirst = true;
        s.rows.title = {4005, russian ? 120 : 0};
        s.rows.againLeft = 9720, s.rows.checkLeft = 6120, s.rows.backLeft = 2400;
        s.rows.buttonTop = 6840;
        s.picture = "spring";
        // the Russian edition's tiles: the painting's places lower down
        static constexpr Tiles russianTiles{{{8640, 1560, 1875, 1575},
                                             {10515, 1560, 1875, 1575},
                                             {8640, 3120, 1875, 1605},
                                             {10515, 3120, 1905, 1605},
                                             {8640, 4710, 1875, 1575},
                                             {10515, 4710, 1890, 1590}}};
        s.tiles = russian ? russianTiles : kSpringTiles;
        const int marks[3] = {russian ? 2040 : 1800, russian ? 3240 : 3000, russian ? 4800 : 4560};
        s.markers = {QPoint(9480, marks[0]),  QPoint(11040, marks[0]), QPoint(9480, marks[1]),
                     QPoint(11040, marks[1]), QPoint(9600, marks[2]),  QPoint(11040, marks[2])};
        return seasonDesign(s);
    }

    const Design& design() const override { return designFor<Form6>(program().edition().lang, make); }
};

REGISTER_SCREEN("puzzle", Form6);

} // namespace puzzle
