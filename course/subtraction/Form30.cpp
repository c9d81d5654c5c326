// Exercise 8 of subtraction: five rows of minuend - k = ? in a table under a header that reads
// "-" and "=". The pupil chooses k from 1 to 5, which stands in every row; the minuends are
// five different numbers, none below k; a solved example stands at the right.
#include "five_rows.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form30 : public FiveRowsScreen {
    SCREEN(Form30, FiveRowsScreen)

    // Row g: its minuend, its k, answer box, faces and correct answer. The Kazakh edition
    // moves the columns and the marks 360 twips to the left.
    static Rows row(int g, int x)
    {
        const int top = 2160 + 600 * g;
        const QString k = QString::number(g + 1);
        const QStringList items{" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
        // clang-format off
        return {
            groupAnswerBox("Combo" + k, 7365 + x, top, 855, 555, items, g).font(18).tabIndex(1 + g),
            label(         "Label" + k, 5925 + x, top, 690, 555)
                .backColor(0x00C0FFC0).boxed().centred().font(18).as(role::drawn),
            label(         "Label" + QString::number(6 + g), 6645 + x, top, 690, 555)
                .backColor(0x0080FFFF).boxed().centred().font(18).as(role::operand),
            // the sad face lies on top of the smiling one
            sadMark(       "Image" + QString::number(2 * g + 2), 8685 + x, top, g),
            smileMark(     "Image" + QString::number(2 * g + 3), 8685 + x, top, g),
            label(         "Label" + QString::number(13 + 2 * g), 10245, top, 975, 495)
                .backColor(0x008080FF).boxed().centred().font(13.5).as(role::correct, g),
        };
        // clang-format on
    }

    // The Russian and Kazakh editions make the check, start, again and back buttons narrower
    // and move the solved example down and to the left; the Kazakh edition moves the rows and
    // the header left; the heading over the correct answers is wider for its longer words.
    static Design make(Lang lang)
    {
        const bool narrow = lang == Lang::Russian || lang == Lang::Kazakh;
        const int x = lang == Lang::Kazakh ? -360 : 0, wide = narrow ? 1935 : 2055;
        const QPoint example =
            byLang(lang, courseLangs, QPoint(0, 0), QPoint(0, 0), QPoint(-240, 960), QPoint(-240, 1080));
        const QRect heading = byLang(lang, courseLangs, QRect(10080, 1200, 1215, 855), QRect(9720, 1200, 1815, 855),
                                     QRect(9120, 1200, 2415, 855), QRect(9360, 1080, 1815, 855));
        const int ex = example.x(), ey = example.y();
        const quint32 orange = 0x00C0E0FF;
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            backButton(   "Command13", 960,   6480, "Form33").sized(wide, 615).tabIndex(0),
            row(0, x), row(1, x), row(2, x), row(3, x), row(4, x),
            checkButton(  "Command1",  11520, 5760).sized(wide, 615).tabIndex(6),
            clearButton(  "Command9",  1320,  4080).sized(1935, 615).tabIndex(7),
            chooserButton("Command8",  8205,  6120, 5).tabIndex(8),
            chooserButton("Command7",  7245,  6120, 4).tabIndex(9),
            chooserButton("Command6",  6285,  6120, 3).tabIndex(10),
            chooserButton("Command5",  5325,  6120, 2).tabIndex(11),
            chooserButton("Command4",  4365,  6120, 1).tabIndex(12),
            startButton(  "Command3",  11520, 6600).sized(wide, 615).tabIndex(13),
            againButton(  "Command2",  11520, 6600).sized(wide, 615).tabIndex(14).hidden(),

            label(        "Label14",   heading.x(), heading.y(), heading.width(), heading.height())
                .clear().color(lang == Lang::Russian ? 0x00FF00FF : 0x00FF0000).centred().font(13.5)
                .as(role::correctHeading),
            // the header over the columns: a trapezoid reading "-" and "="
            line(         "Line5",     6600 + x, 1800, 6840 + x, 1800).thick(2),
            label(        "Label12",   7125 + x, 1560, 375, 375, "=").clear().centred().font(18),
            line(         "Line1",     5925 + x, 2040, 8205 + x, 2040),
            line(         "Line2",     6285 + x, 1440, 7845 + x, 1440),
            line(         "Line3",     5925 + x, 2040, 6285 + x, 1440),
            line(         "Line4",     8205 + x, 2040, 7845 + x, 1440),

            rightCount(   "Label24",   4200,  2160).backColor(orange),
            wrongCount(   "Label26",   4200,  2760).backColor(orange),
            totalCount(   "Label28",   4200,  3360).backColor(orange),
            counterHeadings(lang, {
                // picture  left top   picture                       label      colour      label place
                {"Image50", 600, 2040, "course/heading_right_blue",  "Label23", 0x00FF0000, {405, 2160, 3735, 495}},
                {"Image49", 600, 2640, "course/heading_wrong_red",   "Label25", 0x000000FF, {405, 2760, 3735, 495}},
                {"Image14", 600, 3240, "course/heading_total_green", "Label27", 0x0000C000, {405, 3360, 3735, 495}},
            }),

            // the solved example, which nothing reads or changes
            picture(      "Image13",   11760, 1200, "course/example@"),
            label(        "Label11",   11880 + ex, 2160 + ey, 690, 555, "9").boxed().centred().font(18),
            label(        "Label16",   12600 + ex, 2160 + ey, 690, 555, "5").boxed().centred().font(18),
            answerBox(    "Combo6",    13320 + ex, 2160 + ey, 855, 555, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
                .caption(" 4").font(18).tabIndex(15),
            label(        "Label18",   12000 + ex, 3000 + ey, 1935, 495, "9 - 5 = 4").clear().centred().font(18),

            picture(      "Image12",   4560,  120,  "course/title_sub@"),
            picture(      "Image1",    8880,  5040, "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form30>(program().edition().lang, make); }

    // no minuend below k once k from 2 to 5 is chosen
    bool allowed(int a, double k) const override { return a >= (k >= 2 && k <= 5 ? k : 1); }
    double result(int g) const override { return valueIn(number(g)) - valueIn(operand(g)); }
};

REGISTER_SCREEN("course", Form30);

} // namespace course
