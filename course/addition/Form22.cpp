// The addition table: rows and columns 1 to 9, a box at every place whose sum is at most 10.
// Check turns each box yellow when it holds exactly the sum in digits and red otherwise.
#include "answer_table.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form22 : public TableScreen {
    SCREEN(Form22, TableScreen)

    // The Russian edition stands the whole grid 382 twips further right.
    static AnswerTable tableFor(Lang lang)
    {
        const int x = lang == Lang::Russian ? 382 : 0;
        QStringList blanks;
        for (int k = 20; k <= 55; ++k)
            blanks << "Label" + QString::number(k);
        return {
            {3923 + x, 1770},
            {3203 + x, 1290},
            "+",
            [](int r, int c) { return r + c <= 10; },
            [](int r, int c) { return r + c; },
            {"1 ", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
            blanks,
            // three boxes stand a little off their places
            {{41, {4643 + x, 4680}}, {44, {4643 + x, 5160}}, {45, {3960 + x, 5640}}},
        };
    }

    static Design make(Lang lang)
    {
        const bool narrow = lang == Lang::Russian || lang == Lang::Kazakh;
        const int wide = narrow ? 1695 : 2055;
        const QPoint example =
            byLang(lang, courseLangs, QPoint(600, 1800), QPoint(360, 1680), QPoint(600, 1680), QPoint(600, 1920));
        const quint32 yellow = 0x0080FFFF;
        // clang-format off
        return {form().backColor(0x00E0E0E0).withPicture("course/landscape"), {
            //            name         left   top
            tableFor(lang).rows(),
            checkButton(  "Command1",  11880, 5160).sized(wide, 615),
            clearButton(  "Command2",  11880, narrow ? 6120 : 6000).sized(wide, 615),
            backButton(   "Command13", 600,   6120, "Form29").sized(wide, 615),

            picture(      "Image1",    lang == Lang::Turkmen ? 3240 : 3367, 120, "course/title_addtable@"),
            // two solved examples under the heading, which nothing reads or changes
            picture(      "Image2",    example.x(), example.y(), "course/example@"),
            label(        "Label56",   960,   2760, 1695, 495, "3 + 2 = 5").clear().font(18),
            label(        "Label57",   960,   4080, 1695, 495, "6 + 4 = 10").clear().font(18),
            // the picture sum at the foot: three fish and two fish make the same five fish
            picture(      "Image29",   120,   7080, "course/sumfish1"),
            picture(      "Image30",   1440,  7320, "course/sumfish2"),
            picture(      "Image31",   2760,  7080, "course/sumfish3"),
            line(         "Line1",     4440,  7320, 4440,  7800, yellow).thick(3),
            line(         "Line2",     4200,  7560, 4680,  7560, yellow).thick(3),
            picture(      "Image32",   4920,  7200, "course/sumfish4"),
            picture(      "Image3",    6240,  7080, "course/sumfish5"),
            line(         "Line3",     7680,  7440, 8160,  7440, yellow).thick(3),
            line(         "Line4",     7680,  7680, 8160,  7680, yellow).thick(3),
            picture(      "Image5",    8280,  7080, "course/sumfish1"),
            picture(      "Image4",    9480,  7440, "course/sumfish2"),
            picture(      "Image6",    10680, 6960, "course/sumfish3"),
            picture(      "Image7",    11880, 7200, "course/sumfish4"),
            picture(      "Image8",    13080, 6960, "course/sumfish5"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form22>(program().edition().lang, make); }
    const AnswerTable& table() const override
    {
        static const AnswerTable russian = tableFor(Lang::Russian), others = tableFor(Lang::Turkmen);
        return program().edition().lang == Lang::Russian ? russian : others;
    }
};

REGISTER_SCREEN("course", Form22);

} // namespace course
