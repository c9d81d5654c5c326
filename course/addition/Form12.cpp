// Exercise 7 of addition: five rows of number + n = ? in a table under a header that reads
// "+" and "=". The pupil chooses n from 1 to 5, which stands in every row; a solved example
// stands at the right.
#include "five_rows.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form12 : public FiveRowsScreen {
    SCREEN(Form12, FiveRowsScreen)

    // Where the Russian and Kazakh editions move the columns, the correct answers and the
    // solved example.
    struct Layout {
        int shift;       // the row columns, the header and the marks
        int correctLeft; // the correct-answer labels
        int correctDrop; // how far below its row each correct-answer label stands
        int exampleLeft; // the solved example's shift to the left
        int exampleTop;  // its numbers and box; the sum stands 840 lower
    };

    // Row g: its number, its n, answer box, faces and correct answer.
    static Rows row(int g, const Layout& at, const QStringList& items)
    {
        const int top = 2400 + 600 * g, x = at.shift;
        const QString k = QString::number(g + 1);
        // clang-format off
        return {
            label(         "Label" + k, 6525 + x, top, 690, 555)
                .backColor(0x00C0FFC0).boxed().centred().font(18).as(role::drawn),
            label(         "Label" + QString::number(6 + g), 7245 + x, top, 690, 555)
                .backColor(0x00C0FFFF).boxed().centred().font(18).as(role::operand),
            groupAnswerBox("Combo" + k, 7965 + x, top, 855, 555, items, g).font(18),
            faces(         "Image" + QString::number(2 * g + 3), "Image" + QString::number(2 * g + 2), 9285 + x, top, g),
            label(         "Label" + QString::number(13 + 2 * g), at.correctLeft, top + at.correctDrop, 975, 495)
                .backColor(0x008080FF).boxed().centred().font(13.5).as(role::correct, g),
        };
        // clang-format on
    }

    static Design make(Lang lang)
    {
        const QStringList ones{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // the first box keeps its first three items with trailing blanks
        const QStringList blanked{"1 ", "2 ", "3  ", "4", "5", "6", "7", "8", "9", "10"};
        const Layout at = byLang(lang, courseLangs, Layout{0, 10725, 0, 0, 2400}, Layout{0, 10725, 0, 0, 2400},
                                 Layout{0, 10365, 0, 240, 3120}, Layout{-360, 10125, 120, 240, 3360});
        const QRect heading = byLang(lang, courseLangs, QRect(10560, 1440, 1215, 855), QRect(10200, 1440, 1815, 855),
                                     QRect(9600, 1440, 2415, 855), QRect(9840, 1320, 1815, 855));
        const int x = at.shift, ex = at.exampleLeft, orange = 0x00C0E0FF;
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            row(0, at, blanked), row(1, at, ones), row(2, at, ones), row(3, at, ones), row(4, at, ones),
            checkButton(  "Command1",  12000, 6000),
            startButton(  "Command3",  12000, 6960),
            againButton(  "Command2",  12000, 6960).hidden(),
            clearButton(  "Command9",  1920,  4320).sized(1815, 615),
            chooserButtons(4,          4965,  6360, 5),
            backButton(   "Command13", 600,   6960, "Form29"),

            label(        "Label14",   heading.x(), heading.y(), heading.width(), heading.height())
                .clear().color(lang == Lang::Russian ? 0x00FF00FF : 0x00FF0000).centred().font(13.5)
                .as(role::correctHeading),
            // the header over the columns: a trapezoid reading "+" and "="
            label(        "Label11",   7125 + x, 1800, 375, 375, "+").clear().centred().font(18),
            label(        "Label12",   7725 + x, 1800, 375, 375, "=").clear().centred().font(18),
            line(         "Line1",     6525 + x, 2280, 8805 + x, 2280),
            line(         "Line2",     8445 + x, 1680, 6885 + x, 1680),
            line(         "Line3",     6525 + x, 2280, 6885 + x, 1680),
            line(         "Line4",     8805 + x, 2280, 8445 + x, 1680),

            rightCount(   "Label24",   4800,  2400).backColor(orange),
            wrongCount(   "Label26",   4800,  3000).backColor(orange),
            totalCount(   "Label28",   4800,  3600).backColor(orange),
            counterHeadings(lang, {
                // picture  left  top   picture                       label      colour      label place
                {"Image15", 1200, 2280, "course/heading_right_blue",  "Label23", 0x00FF0000, {1005, 2400, 3735, 495}},
                {"Image14", 1200, 2880, "course/heading_wrong_red",   "Label25", 0x000000FF, {1005, 3000, 3735, 495}},
                {"Image16", 1200, 3480, "course/heading_total_green", "Label27", 0x0000C000, {1005, 3600, 3735, 495}},
            }),

            // the solved example, which nothing reads or changes
            picture(      "Image13",   11880, 1560, "course/example@"),
            label(        "Label18",   12000 - ex, at.exampleTop, 690, 555, "6").boxed().centred().font(18),
            label(        "Label16",   12720 - ex, at.exampleTop, 690, 555, "3").boxed().centred().font(18),
            answerBox(    "Combo6",    13440 - ex, at.exampleTop, 855, 555, ones).caption(" 9").font(18),
            label(        "Label20",   12240 - ex, at.exampleTop + 840, 1815, 495, "6 + 3 = 9").clear().centred().font(18),

            picture(      "Image12",   5070,  120,  "course/title_add@"),
            picture(      "Image1",    9480,  5280, "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form12>(program().edition().lang, make); }

    // no number above 10 - n once n is chosen
    bool allowed(int a, double n) const override { return a <= (n >= 1 && n <= 5 ? 10 - n : 9); }
    double result(int g) const override { return valueIn(number(g)) + valueIn(operand(g)); }
};

REGISTER_SCREEN("course", Form12);

} // namespace course
