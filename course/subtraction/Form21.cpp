// Exercise 3 of subtraction: the minuend, ? - b = c, with b + c at most 10.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form21 : public SingleAnswerScreen {
    SCREEN(Form21, SingleAnswerScreen)

    // The counter headings are pictures in the Turkmen edition and labels in the others; the
    // Uzbek and Russian editions move the total; the Russian clownfish and shark speak Latin.
    static Design make(Lang lang)
    {
        const quint32 orange = 0x00C0E0FF;
        const QPoint total =
            byLang(lang, courseLangs, QPoint(7920, 5520), QPoint(8160, 5400), QPoint(7560, 5640), QPoint(7920, 5520));
        const bool russian = lang == Lang::Russian;
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //             name         left   top
            startOnAgain(  "Command14", "Command2", 11880, 6240, 0, 14),
            tenKey(        "Command15", 11040, 3240).tabIndex(1),
            answerTextBox( "Text1",     4680,  2040).tabIndex(2),
            digitKeys(     3,           2640,  3240, 3),
            checkButton(   "Command1",  11880, 5400).tabIndex(13),
            backButton(    "Command13", 480,   6240, "Form33").tabIndex(15),

            line(          "Line1",     6120,  2400, 6360, 2400).thick(3),
            numberLabel(   "Label1",    6840,  2040).backColor(0x00C0FFFF),
            signLabel(     "Label3",    7920,  2160, "="),
            numberLabel(   "Label4",    9000,  2040).backColor(0x00C0FFFF),
            rightCount(    "Label8",    4200,  4800).backColor(orange),
            wrongCount(    "Label10",   9840,  4800).backColor(orange),
            totalCount(    "Label12",   total.x(), total.y()).backColor(orange).color(0x00008000),
            counterHeadings(lang, {
                // picture  left  top   picture                       label      colour      label place: up to its count
                {"Image50", 600,  4680, "course/heading_right_blue",  "Label7",  0x00FF0000, {465,  4680, 3675, 645}},
                {"Image49", 6240, 4680, "course/heading_wrong_red",   "Label9",  0x000000FF, {6105, 4680, 3675, 645}},
                {"Image12", 4440, 5520, "course/heading_total_green", "Label11", 0x00004000, {total.x() - 3735, 5520, 3675, 645}},
            }),

            // each face right of its count
            smileMark(     "Image23",   5040,  4800),
            sadMark(       "Image22",   10680, 4800),
            rightVerdict(  "Image1",    1800,  6840, russian ? "course/verdict_clownfish_latin" : "course/verdict_clownfish@"),
            wrongVerdict(  "Image2",    7200,  6960, russian ? "course/verdict_shark_latin" : "course/verdict_shark@"),
            picture(       "Image3",    5070,  240,  "course/title_sub@"),
            picture(       "Image4",    5280,  1440, "course/bird_perched"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form21>(program().edition().lang, make); }

    // both numbers drawn again until b + c is at most 10
    void drawExample(NumberDraw& draw) override
    {
        const auto [b, c] = draw.pairWhere([](int b, int c) { return b + c <= 10; });
        writeNumber("Label1", b);
        writeNumber("Label4", c);
    }

    // the "10" key beeps before it writes
    void writeDigit(int number) override
    {
        if (number == 10)
            beep();
        SingleAnswerScreen::writeDigit(number);
    }

    bool answerIsRight() const override { return answerIn("Text1") - valueIn("Label1") == valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form21);

} // namespace course
