// Exercise 6 of comparison: a sum against a difference, a + b ? c - d, with a + b at most 10
// and d not more than c.
#include "expression_comparison.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form39 : public SignAnswerScreen {
    SCREEN(Form39, SignAnswerScreen)

    static Design make(Lang lang)
    {
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            backButton(   "Command13", 11880, 7215, "Form34").tabIndex(0),
            startOnAgain( "Command4",  "Command2", 11880, 6120, 4, 1),
            checkButton(  "Command1",  11880, 5295).tabIndex(2),
            signBox(      "Combo1",    6855,  2640).tabIndex(3),

            exampleNumber("Label1",    3735,  2640),
            label(        "Label2",    4635,  2640, 1140, 675, "+").clear().centred().font(18),
            exampleNumber("Label3",    5775,  2640),
            exampleNumber("Label4",    7995,  2640),
            label(        "Label15",   8895,  2580, 900, 735, "-").clear().centred().font(24),
            label(        "Label16",   9795,  2640, 855, 735).backColor(0x00C0E0FF).boxed().centred().font(24),
            rightCount(   "Label6",    4627,  7335),
            wrongCount(   "Label8",    10027, 7335),
            counterHeadings(lang, {
                // picture  left  top   picture                        label     colour      label place
                {"Image5",  1080, 7200, "course/heading_right_yellow", "Label5", 0x00FFFFFF, {1080, 7200, 3495, 645}},
                {"Image6",  6600, 7200, "course/heading_wrong_red",    "Label7", 0x000000FF, {6120, 7200, 3855, 645}},
            }),

            // each face beside the count it goes with
            smileMark(    "Image2",    5467,  7335),
            sadMark(      "Image1",    10867, 7335),
            // the bee reaches over c and d
            rightVerdict( "Image4",    5880,  4320, "course/verdict_chick_right@"),
            wrongVerdict( "Image3",    8040,  2520, "course/verdict_bee_wrong@"),
            comparisonTitle("Image7",  lang,  3315, 120),

            // the worked example: 3 + 6 ? 10 - 4, then 9 > 6
            picture(      "Image8",    1027,  4455, "course/sample@"),
            sampleNumber( "Label9",    1027,  5235, "3"),
            sampleSign(   "Label10",   1522,  5235, "+"),
            sampleNumber( "Label11",   1897,  5235, "6"),
            sampleBox(    "Combo2",    2512,  5235),
            sampleNumber( "Label12",   3247,  5235, "10"),
            sampleSign(   "Label13",   3742,  5235, "-"),
            sampleNumber( "Label14",   4117,  5235, "4"),
            sampleNumber( "Label17",   1462,  5895, "9"),
            sampleBox(    "Combo3",    2512,  5895, "  >"),
            sampleNumber( "Label18",   3682,  5895, "6"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form39>(program().edition().lang, make); }

    // all four again while a + b is above 10; then d alone again while it is above c
    void drawExample(NumberDraw& draw) override
    {
        auto [a, b, c, d] = draw.numbersWhere<4>([](const auto& n) { return n[0] + n[1] <= 10; });
        while (d > c)
            d = draw.oneToTen();
        writeNumber("Label1", a);
        writeNumber("Label3", b);
        writeNumber("Label4", c);
        writeNumber("Label16", d);
    }

    double leftValue() const override { return valueIn("Label1") + valueIn("Label3"); }
    double rightValue() const override { return valueIn("Label4") - valueIn("Label16"); }
};

REGISTER_SCREEN("course", Form39);

} // namespace course
