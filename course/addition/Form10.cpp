// Exercise 6 of addition: three rows of number + n = ?. The pupil chooses n from 1 to 5; three
// different numbers stand in a column left of a circle that reads "+ n", and red lines lead
// from each number through the circle to the row's answer box.
#include "distinct_draw.h"
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form10 : public MultiBoxScreen {
    SCREEN(Form10, MultiBoxScreen)

    // Row g: its number, answer box, faces, cup and correct answer.
    static Rows row(int g, int top, QPoint cup, const QStringList& items)
    {
        const QString k = QString::number(g + 1);
        // clang-format off
        return {
            label(         "Label" + QString::number(7 + g), 4680, top - 120, 855, 735)
                .backColor(0x00C0FFC0).color(0x00FF0000).boxed().centred().font(18).as(role::drawn),
            groupAnswerBox("Combo" + k, 8400, top, 975, 555, items, g).font(18),
            faces(         "Image" + QString::number(2 * g + 2), "Image" + QString::number(2 * g + 1), 9600, top, g),
            trophy(        "Image" + QString::number(7 + g), cup.x(), cup.y(), g),
            label(         "Label" + QString::number(13 + g), 11160, top, 975, 495)
                .backColor(0x008080FF).boxed().centred().font(13.5).as(role::correct, g),
        };
        // clang-format on
    }

    static Design make(Lang lang)
    {
        const QStringList ones{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // the first box keeps its items with a leading blank, " 3 " with a trailing one too
        const QStringList blanked{" 1", " 2", " 3 ", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
        const quint32 orange = 0x00C0E0FF, red = 0x000000FF;
        const bool kazakh = lang == Lang::Kazakh, russian = lang == Lang::Russian;
        const QRect heading = byLang(lang, courseLangs, QRect(11040, 600, 1215, 735), QRect(10440, 840, 2415, 495),
                                     QRect(10680, 600, 2175, 735), QRect(10680, 840, 2175, 495));
        // clang-format off
        return {form().withPicture("course/notebook"), {
            //            name         left   top
            //  row  top   cup
            row(0, 1440, {2520, 1080}, blanked),
            row(1, 2520, {3480, 2280}, ones),
            row(2, 3600, {2520, 3360}, ones),
            checkButton(  "Command1",  11880, 5280),
            startButton(  "Command3",  11880, 6120),
            againButton(  "Command2",  11880, 6120).hidden(),
            clearButton(  "Command9",  11880, 6960),
            chooserButtons(4,          4965,  4800, 5),
            backButton(   "Command13", 1560,  6960, "Form29"),

            label(        "Label12",   heading.x(), heading.y(), heading.width(), heading.height())
                .clear().color(russian ? 0x00FF00FF : 0x00FF0000).centred().font(13.5).as(role::correctHeading),
            // the circle in the middle reads "+ n"
            label(        "Label10",   6720,  2520, 255, 495, "+").clear().centred().font(18),
            label(        "Label11",   6960,  2520, 375, 495, "1").clear().centred().font(18).as(role::operand),
            shape(        "Shape1",    6360,  2160, 1215, 1215).circle().backColor(0x0080C0FF),
            line(         "Line3",     6480,  2400, 5520, 1680, red),
            line(         "Line1",     5520,  2760, 6360, 2760, red),
            line(         "Line5",     5520,  3840, 6480, 3120, red),
            line(         "Line4",     7440,  2400, 8400, 1680, red),
            line(         "Line2",     7560,  2760, 8400, 2760, red),
            line(         "Line6",     8400,  3840, 7440, 3120, red),

            rightCount(   "Label2",    kazakh ? 5520 : 5040,   6240).backColor(orange),
            wrongCount(   "Label4",    kazakh ? 10440 : 10080, 6240).backColor(orange),
            totalCount(   "Label6",    russian ? 8880 : 8400,  7080).backColor(orange),
            counterHeadings(lang, {
                // picture  left  top   picture                       label     colour      label place
                {"Image11", 1800, 6120, "course/heading_right_blue",  "Label1", 0x00FF0000, {1680, 6240, kazakh ? 3840 : 3360, 495}},
                {"Image26", 6600, 6120, "course/heading_wrong_red",   "Label3", 0x000000FF, {kazakh ? 6600 : 6120, 6240, 3840, 495}},
                {"Image12", 4920, 6960, "course/heading_total_green", "Label5", 0x0000C000, {russian ? 6120 : 4620, 7080, russian ? 2760 : 3780, 495}},
            }),
            picture(      "Image10",   5070,  0,    "course/title_add@"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form10>(program().edition().lang, make); }

    // "1" keeps the numbers; "2" to "5" blank them, and check waits for the next draw.
    void chooseOperand(int n) override
    {
        if (n == 1)
            writeNumber("Label11", 1);
        else
            MultiBoxScreen::chooseOperand(n);
    }

    // three different numbers, none above 10 - n
    void drawExample(NumberDraw& draw) override
    {
        const double n = valueIn("Label11");
        const int bound = n == 2 ? 8 : n == 3 ? 7 : n == 4 ? 6 : n == 5 ? 5 : 9;
        const auto numbers = drawDifferent<3>(draw, [bound](int a) { return a <= bound; });
        for (int g = 0; g < 3; ++g)
            writeNumber("Label" + QString::number(7 + g), numbers[size_t(g)]);
    }

    double result(int g) const override { return valueIn("Label" + QString::number(7 + g)) + valueIn("Label11"); }
};

REGISTER_SCREEN("course", Form10);

} // namespace course
