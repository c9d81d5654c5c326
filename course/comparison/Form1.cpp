// Exercise 1 of comparison: two numbers, each shown as a numeral and as a bunch of balloons;
// the pupil puts "<", "=" or ">" between them with the sign keys or by typing.
#include "sign_answer_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form1 : public GroupComparison {
    SCREEN(Form1, GroupComparison)

    // The headings are pictures or labels (the Kazakh wrong heading a darker red); the title
    // is the edition's.
    static Design make(Lang lang)
    {
        // the left bunch ends near the middle, the right one starts at 8280
        const int leftsA[] = {4080, 4080, 3480, 3480, 2760, 2760, 2160, 2160, 1680, 1680};
        const int leftsB[] = {8280, 8280, 8280, 8280, 8280, 8280, 8280, 8280, 8280, 8280};
        const int tops[] = {1920, 1920, 1920, 1920, 1920, 1920, 1920, 1920, 1920, 1920};
        const quint32 wrongHeading = lang == Lang::Kazakh ? 0x000000C0 : 0x000000FF;
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            textBox(      "Text1",     6120,  2700, 735, 675).font(24).as(exercise::role::answer).tabIndex(0),
            signKey(      "Command2",  5400,  3720, 615, "<").font(24),
            signKey(      "Command3",  6240,  3720, 615, "=").font(24),
            signKey(      "Command1",  7080,  3720, 615, ">").font(24),
            checkButton(  "Command4",  11880, 5040),
            startOnAgain( "Command6",  "Command5", 11880, 5880),
            clearButton(  "Command7",  5640,  6240),
            backButton(   "Command8",  360,   5760, "Form34"),

            label(        "Label2",    5280,  2640, 750, 735).boxed().centred().font(24),
            label(        "Label3",    6960,  2640, 750, 735).boxed().centred().font(24),
            rightCount(   "Label4",    3840,  7320),
            wrongCount(   "Label7",    9000,  7320),
            label(        "Label9",    13320, 7290, 615, 510).color(0x0000C000).boxed().centred().font(13.5)
                                                              .as(exercise::role::countTotal),
            counterHeadings(lang, {
                // picture  left   top   picture                        label     colour        label place
                {"Image27", 480,   7200, "course/heading_right_yellow", "Label5", 0x00FFFFFF,   {240, 7200, 3555, 645}},
                {"Image49", 5400,  7200, "course/heading_wrong_red",    "Label6", wrongHeading, {4920, 7200, 4035, 645}},
                {"Image28", 10080, 7200, "course/heading_total_pink",   "Label8", 0x0000C000,   {9840, 7200, 3435, 645}},
            }),

            faces(        "Image22",   "Image21", 6240, 1920),
            rightVerdict( "Image23",   2400,  3840, "course/verdict_dog_right@"),
            wrongVerdict( "Image24",   4920,  3720, "course/verdict_cat_wrong@"),
            group(1,  leftsA, tops, "course/balloons"),
            group(11, leftsB, tops, "course/balloons"),
            comparisonTitle("Image25", lang, 2880, 240),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form1>(program().edition().lang, make); }
};

REGISTER_SCREEN("course", Form1);

} // namespace course
