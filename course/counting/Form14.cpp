// Exercise 3 of ordering: the row 10 down to 1 from left to right, with one to four numbers given.
#include "number_order.h"

using namespace frame;
using namespace exercise;

namespace course {

// Differs from the rising row in its layout numbers and in expected; the draw and the judgement
// are inherited unchanged.
class Form14 : public NumberOrder {
    SCREEN(Form14, NumberOrder)

    // clang-format off
    static Design make(Lang lang)
    {
        // The pictures are numbered without overlap: faces Image1 to Image20 (box 4: 1 + 8 - 2 =
        // 7, so sad Image7, smile Image8), cups Image21 to Image30, the banner Image31, ducklings
        // Image32 to Image46. The items stay in rising order because they are the choices offered
        // in each box, not the answers of the row.
        return orderDesign(lang, {
            .boxLefts = {2100, 3210, 4305, 5400, 6495, 7605, 8700, 9795, 10890, 12000},
            .boxWidth = 800,
            .items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
            .markLefts = {2280, 3360, 4440, 5520, 6600, 7680, 8880, 9960, 11040, 12120},
            .firstMark = 1,
            .cupLefts = {2040, 3120, 4320, 5400, 6480, 7560, 8640, 9720, 10800, 11880},
            .cupTop = 1440, .cup = "course/cup_medallion", .firstCup = 21,
            .check = {11760, 5880}, .startOnAgain = {11760, 6840}, .back = {1680, 6720},
            .right = {5400, 6000}, .wrong = {10320, 6000}, .total = {8640, 6840},
            .headings = {
                // picture  left  top   picture                       label     colour      label place
                {"Image50", 1560, 5880, "course/heading_right_blue",  "Label1", 0x00FF0000, {1560, 5880, 3795, 645}},
                {"Image49", 6600, 5880, "course/heading_wrong_red",   "Label3", 0x000000FF, {6600, 5880, 3675, 645}},
                {"Image47", 5280, 6720, "course/heading_total_green", "Label5", 0x00008000, {4920, 6720, 3675, 645}},
            },
            .bannerName = "Image31", .banner = {1200, 120}, .bannerPicture = "course/banner_down@",
            .firstDuckling = 32,
        });
    }
    // clang-format on

    const Design& design() const override
    {
        // Uzbek is the fallback for a language other than Turkmen.
        return designFor<Form14>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    // Mirrors the row: box 1 expects 10, box 10 expects 1, and a draw of 3 writes 8 into Combo3.
    // For k from 1 to 10 the result stays within 1 to 10.
    int expected(int k) const override { return 11 - k; }
};

REGISTER_SCREEN("course", Form14);

} // namespace course
