// Exercise 5 of comparison: a difference against a number, a - b ? c, with a not less than b.
#include "expression_comparison.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form24 : public SignAnswerScreen {
    SCREEN(Form24, SignAnswerScreen)

    static Design make(Lang lang)
    {
        const quint32 orange = 0x00C0E0FF;
        // the worked example's parts: plain bordered labels and grey boxes at 18 pt
        const auto number = [](const char* name, int left, int top, const char* text) {
            return label(name, left, top, 495, 495, text).boxed().centred().font(18);
        };
        const auto box = [](const char* name, int left, int top, const char* text) {
            return sampleBox(name, left, top, text).font(18);
        };
        // clang-format off
        return {form().withPicture("course/notebook"), {
            //            name         left   top
            startOnAgain( "Command3",  "Command2", 11760, 7080, 3, 0),
            checkButton(  "Command1",  9480,  7080).tabIndex(1),
            signBox(      "Combo1",    7800,  2520).tabIndex(2),
            backButton(   "Command13", 1920,  7080, "Form34").tabIndex(4),

            exampleNumber("Label1",    4702,  2520),
            line(         "Line1",     6000,  2880, 6360, 2880).thick(3),
            exampleNumber("Label3",    6742,  2520),
            exampleNumber("Label4",    8782,  2520),
            rightCount(   "Label6",    8640,  5280).backColor(orange),
            wrongCount(   "Label8",    8640,  6120).backColor(orange),
            counterHeadings(lang, {
                // picture  left  top   picture                      label     colour      label place
                {"Image5",  5160, 5160, "course/heading_right_blue", "Label5", 0x00FF0000, {4920, 5160, 3675, 645}},
                {"Image6",  5160, 6000, "course/heading_wrong_red",  "Label7", 0x000000FF, {4920, 6000, 3675, 645}},
            }),

            // the chick reaches over the headings, the cat over the counts and faces
            rightVerdict( "Image3",    1680,  3480, "course/verdict_chick_right@"),
            wrongVerdict( "Image4",    8280,  3120, "course/verdict_cat_wrong@"),
            // each face beside the count it goes with
            smileMark(    "Image2",    9480,  5280),
            sadMark(      "Image1",    9480,  6120),
            comparisonTitle("Image7",  lang,  3315, 120),

            // the worked example: 7 - 3 ? 5, then 4 < 5
            picture(      "Image8",    11160, 1200, "course/sample@"),
            number(       "Label9",    11160, 1920, "7"),
            line(         "Line2",     11745, 2160, 11925, 2160).thick(2),
            number(       "Label10",   12030, 1920, "3"),
            box(          "Combo2",    12600, 1920, ""),
            number(       "Label11",   13290, 1920, "5"),
            number(       "Label12",   11595, 2520, "4"),
            box(          "Combo3",    12600, 2520, "<"),
            number(       "Label13",   13290, 2520, "5"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form24>(program().edition().lang, make); }

    // a, b and c drawn again together until a is not less than b
    void drawExample(NumberDraw& draw) override
    {
        const auto [a, b, c] = draw.numbersWhere<3>([](const auto& n) { return n[0] >= n[1]; });
        writeNumber("Label1", a);
        writeNumber("Label3", b);
        writeNumber("Label4", c);
    }

    double leftValue() const override { return valueIn("Label1") - valueIn("Label3"); }
    double rightValue() const override { return valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form24);

} // namespace course
