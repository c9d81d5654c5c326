// Exercise 2 of ordering: the row 1 to 10 from left to right, with one to four numbers given.
#include "number_order.h"

using namespace frame;
using namespace exercise;

namespace course {

// Supplies the layout and the number for each box; NumberOrder and its base do the drawing,
// judging and feedback with them.
class Form13 : public NumberOrder {
    SCREEN(Form13, NumberOrder)

    // clang-format off
    static Design make(Lang lang)
    {
        // Control names are derived from these start numbers, so their ranges must not overlap.
        // Faces take Image2 to Image21 (box 3: 2 + 6 - 2 = 6, so sad Image6, smile Image7), cups
        // Image22 to Image31, the banner Image32, ducklings Image33 to Image47 and headings
        // Image48 to Image50.
        return orderDesign(lang, {
            .boxLefts = {2520, 3480, 4440, 5400, 6360, 7320, 8280, 9240, 10200, 11160},
            .boxWidth = 750,
            .items = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"},
            .markLefts = {2565, 3525, 4485, 5445, 6525, 7485, 8445, 9405, 10365, 11280},
            .firstMark = 2,
            .cupLefts = {2445, 3405, 4365, 5325, 6285, 7245, 8205, 9165, 10125, 11085},
            .cupTop = 1680, .cup = "course/cup_red_base", .firstCup = 22,
            .check = {11880, 6120}, .startOnAgain = {11880, 7080}, .back = {720, 7080},
            .right = {5040, 6240}, .wrong = {10080, 6240}, .total = {7920, 7080},
            .headings = {
                // picture  left  top   picture                       label     colour      label place
                {"Image50", 1440, 6120, "course/heading_right_blue",  "Label1", 0x00FF0000, {1440, 6120, 3555, 645}},
                {"Image49", 6480, 6120, "course/heading_wrong_red",   "Label3", 0x000000FF, {6240, 6120, 3795, 645}},
                {"Image48", 4200, 6960, "course/heading_total_green", "Label5", 0x00008000, {4200, 6960, 3675, 645}},
            },
            .bannerName = "Image32", .banner = {960, 240}, .bannerPicture = "course/banner_up@",
            .firstDuckling = 33,
        });
    }
    // clang-format on

    const Design& design() const override
    {
        // A language other than Turkmen falls back to the Uzbek design.
        return designFor<Form13>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    // Serves both the draw and the judgement, so they agree: a draw of 4 writes 4 into Combo4.
    int expected(int k) const override { return k; }
};

REGISTER_SCREEN("course", Form13);

} // namespace course
