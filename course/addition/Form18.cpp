// Exercise 1 of addition: the sum, a + b = ?, with a + b at most 10.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

// Builds an addition screen from a table of controls and supplies the two steps specific to it:
// drawing an example and judging the answer. The labels hold the example between those steps: the
// draw writes both numbers into them and the check reads them back, so there is no separate copy
// to keep in step.
class Form18 : public SingleAnswerScreen {
    SCREEN(Form18, SingleAnswerScreen)

    // Only the counter headings differ between the editions: pictures or labels.
    static Design make(Lang lang)
    {
        // Colour values run blue, green, red from the high byte down: this one is C0 blue, E0
        // green and FF red, a light orange, while 0x00FF0000 is pure blue.
        const quint32 orange = 0x00C0E0FF;
        // clang-format off
        return {form().withPicture("course/squared"), {
            //             name         left   top
            startOnAgain(  "Command14", "Command2", 11880, 7200, 0, 14),
            answerTextBox( "Text1",     8640,  2760).tabIndex(1),
            checkButton(   "Command1",  11880, 6240).tabIndex(2),
            digitKeys(     3,           2880,  4560, 3),
            tenKey(        "Command15", 11280, 4560).tabIndex(13),
            backButton(    "Command13", 600,   7200, "Form29").tabIndex(15),

            numberLabel(   "Label1",    4320,  2760),
            signLabel(     "Label2",    5400,  2760, "+"),
            numberLabel(   "Label4",    6480,  2760),
            signLabel(     "Label3",    7560,  2760, "="),
            rightCount(    "Label6",    4320,  6360).backColor(orange),
            wrongCount(    "Label8",    9960,  6360).backColor(orange),
            totalCount(    "Label10",   7920,  7200).backColor(orange),
            counterHeadings(lang, {
                // picture  left  top   picture                      label     colour
                {"Image50", 840,  6240, "course/heading_right_blue", "Label5", 0x00FF0000},
                {"Image49", 6480, 6240, "course/heading_wrong_red",  "Label7", 0x000000FF},
                {"Image12", 4320, 7080, "course/heading_total_green", "Label9", 0x00004000},
            }),

            smileMark(     "Image23",   5160,  6360),
            sadMark(       "Image22",   10800, 6360),
            rightVerdict(  "Image25",   9840,  720,  "course/verdict_rabbit@"),
            wrongVerdict(  "Image24",   0,     1320, "course/verdict_bear@"),
            picture(       "Image1",    5070,  360,  "course/title_add@"),
            picture(       "Image3",    9240,  2160, "course/bird_perched"),
            picture(       "Image2",    11880, 3240, "course/flamingo"),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        // Every edition except Turkmen gets the Uzbek design, so a test for Russian or Kazakh
        // added to make would never hold.
        return designFor<Form18>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    // both numbers drawn again until their sum is at most 10
    void drawExample(NumberDraw& draw) override
    {
        // The limit is inclusive: 4 and 6 make 10 and pass, while 7 and 5 make 12 and are refused.
        const auto [a, b] = draw.pairWhere([](int a, int b) { return a + b <= 10; });
        // The names must match those in make and answerIsRight; Label2 and Label3 between them are
        // the signs.
        writeNumber("Label1", a);
        writeNumber("Label4", b);
    }

    // The sum is worked out afresh from the labels: with 3 and 4 showing, only 7 is right.
    bool answerIsRight() const override { return answerIn("Text1") == valueIn("Label1") + valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form18);

} // namespace course
