// Exercise 2 of subtraction: the difference, a - b = ?, with a not less than b.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form20 : public SingleAnswerScreen {
    SCREEN(Form20, SingleAnswerScreen)

    // Only the counter headings differ between the editions: pictures or labels.
    static Design make(Lang lang)
    {
        const quint32 orange = 0x00C0E0FF, green = 0x00008000;
        // clang-format off
        return {form().withPicture("course/squared"), {
            //             name         left   top
            startOnAgain(  "Command14", "Command2", 11760, 6840, 0, 13),
            answerTextBox( "Text1",     8985,  2640).tabIndex(1),
            checkButton(   "Command1",  11760, 6000).tabIndex(2),
            digitKeys(     3,           3105,  3840, 3),
            backButton(    "Command13", 600,   6840, "Form33").tabIndex(14),

            numberLabel(   "Label1",    4665,  2640),
            signLabel(     "Label2",    5745,  2640, "-"),
            numberLabel(   "Label4",    6825,  2640),
            signLabel(     "Label3",    7905,  2640, "="),
            rightCount(    "Label8",    4920,  6000).backColor(orange),
            wrongCount(    "Label10",   10320, 6000).backColor(orange),
            totalCount(    "Label12",   7950,  7080).backColor(orange).color(green),
            counterHeadings(lang, {
                // picture  left  top   picture                       label      colour      label place: up to its count
                {"Image50", 1200, 5880, "course/heading_right_blue",  "Label7",  0x00FF0000, {1185, 5880, 3675, 645}},
                {"Image49", 6600, 5880, "course/heading_wrong_red",   "Label9",  0x000000FF, {6585, 5880, 3675, 645}},
                {"Image12", 4440, 6960, "course/heading_total_green", "Label11", green,      {4215, 6960, 3675, 645}},
            }),

            // each face above its count
            smileMark(     "Image23",   5040,  5400),
            sadMark(       "Image22",   10320, 5400),
            rightVerdict(  "Image1",    0,     1080, "course/verdict_chick_right@"),
            wrongVerdict(  "Image2",    9960,  0,    "course/verdict_bee_wrong@"),
            picture(       "Image3",    4800,  360,  "course/title_sub@"),
            picture(       "Image4",    9600,  2040, "course/bird_perched"),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form20>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    // both numbers drawn again until a is not less than b
    void drawExample(NumberDraw& draw) override
    {
        const auto [a, b] = draw.pairWhere([](int a, int b) { return a >= b; });
        writeNumber("Label1", a);
        writeNumber("Label4", b);
    }

    bool answerIsRight() const override { return answerIn("Text1") == valueIn("Label1") - valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form20);

} // namespace course
