// Exercise 5 of addition: add n to each of the fixed numbers 1 to 6. The pupil picks n from 1
// to 4 with a coloured digit (and hears the beep); a card of n dots stands beside "+ n", and a
// card of dots under each column. Check can be pressed as often as the pupil likes and counts
// the right and wrong boxes of that check alone.
#include "accessible.h"
#include "fixed_numbers.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form3 : public FixedNumbersScreen {
    SCREEN(Form3, FixedNumbersScreen)

    // Column g: its fixed number, answer box, faces and card of dots.
    static Rows column(int g)
    {
        const int left = 4680 + 840 * g;
        const QString k = QString::number(g + 1);
        const QStringList items{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
        // clang-format off
        return {
            groupAnswerBox("Combo" + k, left, 3360, g == 0 ? 855 : 850, 480, items, g).font(13.5),
            label(         "Label" + QString::number(2 + g), left, 2880, 855, 495, k)
                .backColor(0x00C0FFFF).boxed().centred().font(13.5),
            faces(         "Image" + QString::number(2 * g + 2), "Image" + QString::number(2 * g + 1), left + 120, 3960, g),
            picture(       "Image" + QString::number(14 + g), left, 4560, "course/dots_blue_" + k),
        };
        // clang-format on
    }

    static Design make(Lang lang)
    {
        const bool kazakh = lang == Lang::Kazakh, russian = lang == Lang::Russian;
        const int cards = russian ? 6840 : 6720;
        const auto bold = [](const Ctl& c) { return c.font(13.5, true); };
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            column(0), column(1), column(2), column(3), column(4), column(5),
            checkButton(  "Command11", 11880, 5280),
            againButton(  "Command12", 11880, 6240),
            backButton(   "Command13", 480,   6240, "Form29"),

            // "+ n" over the fixed numbers, with the card of n dots above it
            label(        "Label13",   6480,  2520, 615, 330, "+").backColor(0x00C0FFC0).centred().font(13.5),
            label(        "Label1",    4680,  2400, 5055, 495, "1").backColor(0x00C0FFC0).boxed().centred().font(18)
                .as(role::operand),
            picture(      "Image24",   cards, 1200, "course/dots_red_1"),
            picture(      "Image25",   cards, 1200, "course/dots_red_2"),
            picture(      "Image26",   cards, 1200, "course/dots_red_3"),
            picture(      "Image13",   cards, 1200, "course/dots_red_4"),
            chooserPicture("Image20",  960,   480,  1),
            chooserPicture("Image21",  960,   1440, 2),
            chooserPicture("Image22",  960,   2400, 3),
            chooserPicture("Image23",  960,   3360, 4),

            // the counts of the last check
            bold(rightCount("Label11", 5760,  7320)),
            bold(wrongCount("Label12", 11280, 7320)),
            bold(label(   "Label9",    kazakh ? 1680 : 2040, kazakh ? 7320 : 7440, kazakh ? 3855 : 3615, 495)
                .clear().color(0x00FFFFFF)).as(headingOf(role::countRight)),
            (lang == Lang::Turkmen
                ? picture("Image49",   7800,  7320, "course/heading_wrong_red")
                : bold(label("Label10", kazakh ? 7320 : 7080, kazakh ? 7320 : 7440, 4215, 495).clear().color(0x000000FF)))
                .as(headingOf(role::countWrong)),
            picture(      "Image28",   russian ? 5400 : 5070, 120, "course/title_add@"),
            picture(      "Image27",   1800,  720,  "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form3>(program().edition().lang, make); }

    static QString card(int n) { return n == 4 ? QStringLiteral("Image13") : "Image" + QString::number(23 + n); }

    void chooseOperand(int n) override
    {
        FixedNumbersScreen::chooseOperand(n);
        for (int k = 1; k <= 4; ++k)
            setVisible(*this, card(k), k == n);
    }

    double result(int g) const override { return valueIn("Label1") + valueIn("Label" + QString::number(2 + g)); }
    // check stays available: every check judges the boxes as they stand
    void lockAfterCheck() override {}
};

REGISTER_SCREEN("course", Form3);

} // namespace course
