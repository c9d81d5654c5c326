// The comparison rebus: six rows answered with "<", ">" or "="; every right row brings its part
// of a landscape. The same draw may be judged again, each check showing its latest verdicts.
#include "picture_sheet.h"
#include "rebus_scenes.h"

using namespace frame;

namespace puzzle {

// Builds its own design and parts instead of using the layout of PictureRebus, because the open
// place here is a sign and not a number. The two functions are tied together by control names
// alone, so a renumbering in make() must be repeated in parts().
class Form8 : public PictureSheet {
    SCREEN(Form8, PictureSheet)

    static Design make(Lang lang)
    {
        // The Russian edition stands 240 twips lower, its buttons 120.
        const int dy = lang == Lang::Russian ? 240 : 0;
        // Already includes dy: row 6 begins at 1440 + 4200 = 5640, or at 5880 in Russian.
        // Positions taken from top() must therefore not go through at(), which would add the shift
        // twice.
        const auto top = [dy](int k) { return 1440 + 840 * (k - 1) + dy; };
        const auto at = [dy](const char* name, int left, int t, const char* pic) {
            return picture(name, left, t + dy, pic);
        };
        const int buttonTop = lang == Lang::Russian ? 6960 : 6840;

        Design d{form().withPicture("course/squared"), {}};
        auto& c = d.controls;
        // The sign box stands between the two sides compared: in rows 1 and 2 between two numbers,
        // from row 3 on between a calculation and a number, hence further right.
        for (int k = 1; k <= 6; ++k)
            c.push_back(signBox(QStringLiteral("Combo%1").arg(k), k <= 2 ? 2040 : 3360, top(k)));
        c.push_back(button("Command2", 6600, buttonTop, 2055, 615));
        c.push_back(button("Command1", 10440, buttonTop, 2055, 615));
        c.push_back(button("Command3", 2760, buttonTop, 2055, 615));

        // Top first: the markers 2 to 6 over every part, the meadow over the mountains' feet
        // and over one swallow in its sky, the marker 1 under the sun and the meadow.
        c.push_back(lang == Lang::Russian ? picture("Image35", 4080, 120, "puzzle/title_rebus@")
                                          : picture("Image35", 4005, 0, "puzzle/title_rebus@"));
        c.push_back(at("Image6", 7680, 1800, "rebus/digit6"));
        c.push_back(at("Image5", 9840, 1440, "rebus/digit5"));
        c.push_back(at("Image4", 7200, 3960, "rebus/digit4"));
        c.push_back(at("Image3", 8640, 4920, "rebus/digit3"));
        c.push_back(at("Image2", 8640, 3000, "rebus/digit2"));
        c.push_back(at("Image34", 9120, 4320, "rebus/swallow_right"));
        c.push_back(at("Image33", 10080, 1560, "rebus/swallow_left"));
        c.push_back(at("Image32", 9960, 3480, "rebus/swallow_right"));
        c.push_back(scenePicture("Image31", treeB, dy));
        c.push_back(scenePicture("Image10", treeA, dy));
        c.push_back(scenePicture("Image12", rainbow, dy));
        c.push_back(scenePicture("Image7", sunAndClouds, dy));
        c.push_back(scenePicture("Image9", meadow, dy));
        c.push_back(at("Image11", 11880, 2760, "rebus/swallow_left"));
        c.push_back(at("Image1", 11760, 1800, "rebus/marker1"));
        c.push_back(at("Image13", 360, 1440, "rebus/row1"));
        // Image14 to Image18, the row numbers 2 to 6. They use picture() directly since top(k)
        // holds the shift.
        for (int k = 2; k <= 6; ++k)
            c.push_back(picture(QStringLiteral("Image%1").arg(12 + k), 360, top(k) - 120,
                                QStringLiteral("rebus/digit%1").arg(k)));
        // Image19 to Image24 are the ticks and Image25 to Image30 the question marks, at the same
        // place in each row; parts() pairs them by these numbers.
        for (int k = 1; k <= 6; ++k)
            c.push_back(picture(QStringLiteral("Image%1").arg(18 + k), 5400, top(k), "course/tick"));
        for (int k = 1; k <= 6; ++k)
            c.push_back(picture(QStringLiteral("Image%1").arg(24 + k), 5400, top(k), "course/question_small"));
        // Last of the pictures because the list runs top first: moved further up, the mountains
        // would cover parts that belong in front of them.
        c.push_back(scenePicture("Image8", mountains, dy));

        for (int k = 1; k <= 2; ++k) {
            c.push_back(numberLabel(QStringLiteral("Label%1").arg(2 * k - 1), 960, top(k)));
            c.push_back(numberLabel(QStringLiteral("Label%1").arg(2 * k), 3120, top(k)));
        }
        for (int k = 3; k <= 6; ++k) {
            // Rows 1 and 2 use up Label1 to Label4, then each row takes three: row 3 has Label5 to
            // Label7, row 6 has Label14 to Label16. parts() repeats this formula and must agree
            // with it.
            const int first = 5 + 3 * (k - 3);
            c.push_back(numberLabel(QStringLiteral("Label%1").arg(first), 960, top(k)));
            c.push_back(numberLabel(QStringLiteral("Label%1").arg(first + 1), 2280, top(k)));
            c.push_back(numberLabel(QStringLiteral("Label%1").arg(first + 2), 4440, top(k)));
            // Row 3 gets Line12 with Line11 as its vertical stroke, row 4 Line16 with Line15; the
            // minus rows use Line20 and Line24 alone.
            const QString horizontal = QStringLiteral("Line%1").arg(4 * k);
            const auto sign = k <= 4 ? plusSign(horizontal, QStringLiteral("Line%1").arg(4 * k - 1), 1920, top(k))
                                     : minusSign(horizontal, 1920, top(k));
            c.insert(c.end(), sign.begin(), sign.end());
        }
        return d;
    }

    const Design& design() const override { return designFor<Form8>(program().edition().lang, make); }

    const Parts& parts() const override
    {
        // Made at the first call and shared from then on. That works because nothing in it depends
        // on the language, which changes places but no names.
        static const Parts p = [] {
            Parts p;
            p.backTo = QStringLiteral("Form4");
            const auto n = [](const char* stem, int i) {
                return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(i);
            };
            // Indexed by row, k - 1. A row may bring several pictures: row 4 both trees, row 5 all
            // four swallows.
            const QStringList rewards[6] = {{"Image7"},
                                            {"Image8"},
                                            {"Image9"},
                                            {"Image10", "Image31"},
                                            {"Image11", "Image33", "Image32", "Image34"},
                                            {"Image12"}};
            for (int k = 1; k <= 6; ++k) {
                SheetRow row;
                row.kind = SheetRow::Kind::Sign;
                if (k <= 2) {
                    // No operator: the two terms are themselves the sides to compare.
                    row.op = 0;
                    row.terms = {n("Label", 2 * k - 1), n("Label", 2 * k)};
                } else {
                    const int first = 5 + 3 * (k - 3);
                    row.op = k <= 4 ? '+' : '-';
                    // The first two terms form the calculation, the third is the number it is
                    // compared with.
                    row.terms = {n("Label", first), n("Label", first + 1), n("Label", first + 2)};
                }
                row.box = n("Combo", k);
                row.marks = {n("Image", 18 + k), n("Image", 24 + k)};
                row.rewards = rewards[k - 1];
                row.marker = n("Image", k);
                p.rows.push_back(row);
                // The numbers of a row are drawn as one group, and v holds them in the order of
                // terms. Additions reject a sum above 10, so 7 + 5 is refused and 6 + 4 stands.
                // Subtractions reject a negative result, so 3 - 8 is refused and 3 - 3 stands. The
                // third number is not tested, so all three signs can be the answer. Rows 1 and 2
                // set no condition.
                DrawGroup g{row.terms, {}};
                if (k == 3 || k == 4)
                    g.rejects = [](const std::vector<int>& v) { return v[0] + v[1] > 10; };
                else if (k >= 5)
                    g.rejects = [](const std::vector<int>& v) { return v[0] < v[1]; };
                p.groups.push_back(g);
            }
            p.redraw = Redraw::EachGroup;
            p.lockAfterCheck = false;
            return p;
        }();
        return p;
    }
};

REGISTER_SCREEN("puzzle", Form8);

} // namespace puzzle
