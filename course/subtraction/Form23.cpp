// The subtraction table: minuends 1 to 9 down the left, subtrahends 1 to 9 across the top, a
// box for 1 - 1 and for every r - c with c below r. Check turns each box yellow when it holds
// exactly the difference in digits and red otherwise.
#include "answer_table.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form23 : public TableScreen {
    SCREEN(Form23, TableScreen)

    // The Russian and Kazakh editions stand the whole grid further right.
    static AnswerTable tableFor(Lang lang)
    {
        const int x = byLang(lang, courseLangs, 0, 0, 472, 487);
        QStringList blanks;
        for (int k = 20; k <= 64; ++k)
            if (k != 56)
                blanks << "Label" + QString::number(k);
        return {
            {3833 + x, 1680},
            {3113 + x, 1200},
            "-",
            [](int r, int c) { return r == 1 ? c == 1 : c < r; },
            [](int r, int c) { return r - c; },
            {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
            blanks,
            {},
            2, // clear and check come first, so clear holds the focus when the screen opens
        };
    }

    static Design make(Lang lang)
    {
        const bool narrow = lang == Lang::Russian || lang == Lang::Kazakh;
        const int wide = narrow ? 1695 : 2055, exampleLeft = narrow ? 720 : 600;
        const QPoint title =
            byLang(lang, courseLangs, QPoint(3000, 120), QPoint(3367, 120), QPoint(3367, 0), QPoint(3367, 120));
        const QPoint example =
            byLang(lang, courseLangs, QPoint(480, 1680), QPoint(360, 1560), QPoint(360, 1560), QPoint(480, 1800));
        const quint32 yellow = 0x0080FFFF;
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            clearButton(  "Command2",  12075, 6090).sized(wide, 615).tabIndex(0),
            checkButton(  "Command1",  12075, 5130).sized(wide, 615).tabIndex(1),
            tableFor(lang).rows(),
            backButton(   "Command13", 600,   6000, "Form33").sized(wide, 615).tabIndex(39),

            picture(      "Image1",    title.x(), title.y(), "course/title_subtable@"),
            // two solved examples under the heading, which nothing reads or changes
            picture(      "Image2",    example.x(), example.y(), "course/example@"),
            label(        "Label56",   exampleLeft, 2640, 1695, 495, "3 - 1 = 2").clear().centred().font(18),
            label(        "Label65",   exampleLeft, 4080, 1695, 495, "6 - 2 = 4").clear().centred().font(18),
            // the picture difference at the foot: three fish less one leave the other two
            picture(      "Image30",   1200,  7320, "course/sumfish2"),
            picture(      "Image31",   3000,  7080, "course/sumfish3"),
            picture(      "Image32",   5040,  7200, "course/sumfish4"),
            line(         "Line1",     7080,  7680, 7560, 7680, yellow).thick(3),
            picture(      "Image3",    8160,  7200, "course/sumfish4"),
            line(         "Line2",     9960,  7560, 10440, 7560, yellow).thick(3),
            line(         "Line3",     9960,  7800, 10440, 7800, yellow).thick(3),
            picture(      "Image4",    10800, 7320, "course/sumfish2"),
            picture(      "Image5",    12600, 7080, "course/sumfish3"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form23>(program().edition().lang, make); }
    const AnswerTable& table() const override
    {
        static const AnswerTable tables[] = {tableFor(Lang::Turkmen), tableFor(Lang::Russian), tableFor(Lang::Kazakh)};
        const Lang lang = program().edition().lang;
        return tables[lang == Lang::Russian ? 1 : lang == Lang::Kazakh ? 2 : 0];
    }
};

REGISTER_SCREEN("course", Form23);

} // namespace course
