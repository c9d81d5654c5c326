// Exercise 2 of addition: the first addend, ? + a = b, with b not less than a.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form19 : public SingleAnswerScreen {
    SCREEN(Form19, SingleAnswerScreen)

    // The counter headings differ between the editions: pictures or labels, and the Russian
    // total heading is light yellow.
    static Design make(Lang lang)
    {
        const quint32 blue = 0x00FF0000;
        const quint32 totalHeading = lang == Lang::Russian ? 0x0080FFFF : 0x0000C000;
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //             name         left   top
            tenKey(        "Command15", 11160, 3360).tabIndex(0),
            answerTextBox( "Text1",     4245,  2040).color(blue).tabIndex(1),
            digitKeys(     3,           2760,  3360, 2),
            checkButton(   "Command1",  11880, 5400).tabIndex(12),
            startOnAgain(  "Command14", "Command2", 11880, 6360, 13, 14),
            backButton(    "Command13", 240,   6360, "Form29").tabIndex(15),

            signLabel(     "Label2",    5325,  2040, "+"),
            numberLabel(   "Label1",    6405,  2040).color(blue),
            signLabel(     "Label3",    7485,  2040, "="),
            numberLabel(   "Label4",    8685,  2040).color(blue),
            // the counters keep the default label back colour
            rightCount(    "Label6",    3840,  7440),
            wrongCount(    "Label8",    8520,  7440),
            totalCount(    "Label10",   13080, 7440),
            counterHeadings(lang, {
                // picture  left  top   picture                       label     colour
                {"Image27", 480,  7320, "course/heading_right_yellow", "Label5", 0x00FFFFFF},
                {"Image49", 5040, 7320, "course/heading_wrong_red",    "Label7", 0x000000FF},
                {"Image12", 9720, 7320, "course/heading_total_pink",   "Label9", totalHeading},
            }),

            // the two faces share one spot, the smiling one on top
            faces(         "Image23", "Image22", 10125, 2160),
            rightVerdict(  "Image25",   6600,  4680, "course/verdict_rabbit@"),
            wrongVerdict(  "Image24",   3720,  3960, "course/verdict_bear@"),
            picture(       "Image1",    5070,  240,  "course/title_add@"),
            picture(       "Image2",    4800,  1440, "course/bird_perched"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form19>(program().edition().lang, make); }

    // both numbers drawn again until b is not less than a
    void drawExample(NumberDraw& draw) override
    {
        const auto [a, b] = draw.pairWhere([](int a, int b) { return b >= a; });
        writeNumber("Label1", a);
        writeNumber("Label4", b);
    }

    bool answerIsRight() const override { return answerIn("Text1") + valueIn("Label1") == valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form19);

} // namespace course
