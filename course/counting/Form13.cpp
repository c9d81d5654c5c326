// Exercise 2 of ordering: the row 1 to 10 from left to right, with one to four numbers given.
#include "number_order.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form13 : public NumberOrder {
    SCREEN(Form13, NumberOrder)

    static Design make(Lang lang)
    {
        const int boxLefts[] = {2520, 3480, 4440, 5400, 6360, 7320, 8280, 9240, 10200, 11160};
        const int markLefts[] = {2565, 3525, 4485, 5445, 6525, 7485, 8445, 9405, 10365, 11280};
        const int cupLefts[] = {2445, 3405, 4365, 5325, 6285, 7245, 8205, 9165, 10125, 11085};
        Rows marks;
        for (int k = 1; k <= 10; ++k) {
            marks.push_back(sadMark(QStringLiteral("Image%1").arg(2 * k), markLefts[k - 1], 3720, k - 1));
            marks.push_back(smileMark(QStringLiteral("Image%1").arg(2 * k + 1), markLefts[k - 1], 3720, k - 1));
            marks.push_back(picture(QStringLiteral("Image%1").arg(21 + k), cupLefts[k - 1], 1680, "course/cup_red_base")
                                .as(exercise::role::trophy, k - 1));
        }
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            boxes(boxLefts, 750, {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"}),
            checkButton(  "Command1",  11880, 6120).tabIndex(10),
            startOnAgain( "Command3",  "Command2", 11880, 7080, 12, 11),
            backButton(   "Command13", 720,   7080, "Form37").tabIndex(13),

            orderCounters({5040, 6240}, {10080, 6240}, {7920, 7080}),
            counterHeadings(lang, {
                // picture  left  top   picture                       label     colour      label place
                {"Image50", 1440, 6120, "course/heading_right_blue",  "Label1", 0x00FF0000, {1440, 6120, 3555, 645}},
                {"Image49", 6480, 6120, "course/heading_wrong_red",   "Label3", 0x000000FF, {6480, 6120, 3555, 645}},
                {"Image48", 4200, 6960, "course/heading_total_green", "Label5", 0x00008000, {4200, 6960, 3675, 645}},
            }),
            marks,
            picture(      "Image32",   960,   240,  "course/banner_up@"),
            ducklings(33),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form13>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    int expected(int k) const override { return k; }
};

REGISTER_SCREEN("course", Form13);

} // namespace course
