// Exercise 4 of comparison: a sum against a number, a + b ? c, with a + b at most 10.
#include "expression_comparison.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form16 : public SignAnswerScreen {
    SCREEN(Form16, SignAnswerScreen)

    static Design make(Lang lang)
    {
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            signBox(      "Combo1",    7560,  3000).tabIndex(0),
            checkButton(  "Command1",  12000, 5280).tabIndex(1),
            startOnAgain( "Command3",  "Command2", 12000, 6240, 3, 2),
            backButton(   "Command13", 12000, 7200, "Form34").tabIndex(4),

            exampleNumber("Label1",    4440,  3000),
            label(        "Label2",    5640,  3105, 540, 465, "+").backColor(0x00FFFFFF).centred().font(18),
            exampleNumber("Label3",    6480,  3000),
            exampleNumber("Label4",    8520,  3000),
            rightCount(   "Label6",    4800,  7320),
            wrongCount(   "Label8",    10200, 7320),
            counterHeadings(lang, {
                // picture  left  top   picture                        label     colour      label place
                {"Image5",  1200, 7200, "course/heading_right_yellow", "Label5", 0x00FFFFFF, {1200, 7200, 3555, 645}},
                {"Image6",  6600, 7200, "course/heading_wrong_red",    "Label7", 0x000000FF, {6360, 7200, 3795, 645}},
            }),

            // each face beside the count it goes with
            smileMark(    "Image2",    5640,  7320),
            sadMark(      "Image1",    11040, 7320),
            rightVerdict( "Image4",    5160,  4200, "course/verdict_chick_right@"),
            wrongVerdict( "Image3",    9360,  1920, "course/verdict_bee_wrong@"),
            comparisonTitle("Image7",  lang,  3315, 120),

            // the worked example: 3 + 6 ? 10, then 9 < 10
            picture(      "Image8",    1200,  4440, "course/sample@"),
            sampleNumber( "Label9",    1200,  5220, "3"),
            sampleSign(   "Label10",   1695,  5220, "+"),
            sampleNumber( "Label11",   2070,  5220, "6"),
            sampleBox(    "Combo2",    2685,  5220),
            sampleNumber( "Label12",   3420,  5220, "10"),
            sampleNumber( "Label13",   1635,  5880, "9"),
            sampleBox(    "Combo3",    2685,  5880, "  <"),
            sampleNumber( "Label14",   3420,  5880, "10"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form16>(program().edition().lang, make); }

    // a, b and c drawn again together until a + b is at most 10
    void drawExample(NumberDraw& draw) override
    {
        const auto [a, b, c] = draw.numbersWhere<3>([](const auto& n) { return n[0] + n[1] <= 10; });
        writeNumber("Label1", a);
        writeNumber("Label3", b);
        writeNumber("Label4", c);
    }

    double leftValue() const override { return valueIn("Label1") + valueIn("Label3"); }
    double rightValue() const override { return valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form16);

} // namespace course
