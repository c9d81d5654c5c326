// Exercise 2 of comparison: apples against pears. No numeral shows: the pupil counts both
// groups and puts "<", "=" or ">" between them; a sun or a dark cloud gives the verdict.
#include "sign_answer_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form15 : public GroupComparison {
    SCREEN(Form15, GroupComparison)

    static Design make(Lang lang)
    {
        // the apples end near the answer box, the pears start right of it
        const int leftsA[] = {5160, 5160, 4320, 4320, 3360, 3360, 2520, 1560, 1560, 1560};
        const int topsA[] = {1680, 1680, 1680, 1680, 1680, 1680, 1680, 1560, 1560, 1560};
        const int leftsB[] = {7800, 7800, 7800, 7800, 7800, 7800, 7800, 7680, 7680, 7680};
        const int topsB[] = {1800, 1800, 1800, 1800, 1800, 1800, 1800, 1800, 1800, 1800};
        const auto count = [](const char* name, int left, int top, quint32 colour, const QString& role) {
            return counter(name, left, top, colour, role, 735).backColor(0x00C0E0FF);
        };
        // clang-format off
        return {form().backColor(0x00E0E0E0).withPicture("course/squared"), {
            //            name         left   top
            textBox(      "Text1",     6480,  2400, 855, 615).backColor(0x00C0E0FF).font(18)
                                                            .as(exercise::role::answer).tabIndex(0),
            signKey(      "Command1",  5400,  4800, 735, "<").font(18, true),
            signKey(      "Command2",  6600,  4800, 735, "=").font(18, true),
            signKey(      "Command3",  7680,  4800, 735, ">").font(18, true),
            checkButton(  "Command4",  11760, 6240),
            startOnAgain( "Command6",  "Command5", 11760, 7080),
            backButton(   "Command13", 720,   7080, "Form34"),

            // a and b, kept for the check where the pupil cannot see them
            label(        "Label2",    120,   2520, 495, 615).hidden(),
            label(        "Label3",    13200, 2640, 615, 855).hidden(),
            count(        "Label5",    3720,  5760, 0x00000000, exercise::role::countRight),
            count(        "Label7",    6960,  6480, 0x000000FF, exercise::role::countWrong),
            count(        "Label9",    9360,  7200, 0x0000C000, exercise::role::countTotal),
            counterHeadings(lang, {
                // picture  left  top   picture                       label     colour      label place
                {"Image50", 240,  5640, "course/heading_right_blue",  "Label4", 0x00FF0000, {240,  5640, 3420, 645}},
                {"Image49", 3360, 6360, "course/heading_wrong_red",   "Label6", 0x000000FF, {3120, 6360, 3780, 645}},
                {"Image27", 5760, 7200, "course/heading_total_green", "Label8", 0x0000C000, {5760, 7200, 3540, 645}},
            }),

            // each face beside the count it goes with
            smileMark(    "Image23",   4680,  5760),
            sadMark(      "Image22",   8040,  6480),
            // the sun reaches above the window's top edge
            rightVerdict( "Image24",   0,     -120, "course/sun_smiling"),
            wrongVerdict( "Image25",   10560, 120,  "course/cloud_dark"),
            group(1,  leftsA, topsA, "course/apples"),
            group(11, leftsB, topsB, "course/pears"),
            comparisonTitle("Image26", lang, 3315, 120),
            picture(      "Image21",   8520,  3840, "course/bird_pink"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form15>(program().edition().lang, make); }
};

REGISTER_SCREEN("course", Form15);

} // namespace course
