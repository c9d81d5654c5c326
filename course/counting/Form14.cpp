// Exercise 3 of ordering: the row 10 down to 1 from left to right, with one to four numbers given.
#include "number_order.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form14 : public NumberOrder {
    SCREEN(Form14, NumberOrder)

    static Design make(Lang lang)
    {
        const int boxLefts[] = {2100, 3210, 4305, 5400, 6495, 7605, 8700, 9795, 10890, 12000};
        const int markLefts[] = {2280, 3360, 4440, 5520, 6600, 7680, 8880, 9960, 11040, 12120};
        const int cupLefts[] = {2040, 3120, 4320, 5400, 6480, 7560, 8640, 9720, 10800, 11880};
        Rows marks;
        for (int k = 1; k <= 10; ++k) {
            marks.push_back(sadMark(QStringLiteral("Image%1").arg(2 * k - 1), markLefts[k - 1], 3720, k - 1));
            marks.push_back(smileMark(QStringLiteral("Image%1").arg(2 * k), markLefts[k - 1], 3720, k - 1));
            marks.push_back(
                picture(QStringLiteral("Image%1").arg(20 + k), cupLefts[k - 1], 1440, "course/cup_medallion")
                    .as(exercise::role::trophy, k - 1));
        }
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            boxes(boxLefts, 800, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}),
            checkButton(  "Command1",  11760, 5880).tabIndex(10),
            startOnAgain( "Command3",  "Command2", 11760, 6840, 12, 11),
            backButton(   "Command13", 1680,  6720, "Form37").tabIndex(13),

            orderCounters({5400, 6000}, {10320, 6000}, {8640, 6840}),
            counterHeadings(lang, {
                // picture  left  top   picture                       label     colour      label place
                {"Image50", 1560, 5880, "course/heading_right_blue",  "Label1", 0x00FF0000, {1560, 5880, 3795, 645}},
                {"Image49", 6600, 5880, "course/heading_wrong_red",   "Label3", 0x000000FF, {6600, 5880, 3675, 645}},
                {"Image47", 5280, 6720, "course/heading_total_green", "Label5", 0x00008000, {4920, 6720, 3675, 645}},
            }),
            marks,
            picture(      "Image31",   1200,  120,  "course/banner_down@"),
            ducklings(32),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form14>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    int expected(int k) const override { return 11 - k; }
};

REGISTER_SCREEN("course", Form14);

} // namespace course
