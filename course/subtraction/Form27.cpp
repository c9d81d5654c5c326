// Exercise 5 of subtraction: take k away from each of the fixed numbers 9 down to 4. The pupil
// picks k from 1 to 4 with a coloured digit (and hears the beep); one check per filling counts
// the right and wrong boxes of that check. Fish along the bottom show 4 - 3 = 1.
#include "accessible.h"
#include "fixed_numbers.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form27 : public FixedNumbersScreen {
    SCREEN(Form27, FixedNumbersScreen)

    // Column g: its fixed number, answer box and faces.
    static Rows column(int g)
    {
        const int left = 4920 + 840 * g;
        const QString k = QString::number(g + 1);
        QStringList items{" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"};
        if (g == 5)
            items[4] = " 4 "; // the last box keeps a blank after its 4
        // clang-format off
        return {
            groupAnswerBox("Combo" + k, left, 3000, g == 0 ? 855 : 850, 480, items, g).font(13.5),
            label(         "Label" + QString::number(2 + g), left, 2520, 855, 495, QString::number(9 - g))
                .backColor(0x00C0FFC0).boxed().centred().font(13.5),
            faces(         "Image" + QString::number(2 * g + 2), "Image" + QString::number(2 * g + 1), left + 120, 3600, g),
        };
        // clang-format on
    }

    static Design make(Lang lang)
    {
        const bool kazakh = lang == Lang::Kazakh, narrow = kazakh || lang == Lang::Russian;
        const int wide = narrow ? 1815 : 2055;
        const quint32 orange = 0x00C0E0FF, yellow = 0x0080FFFF;
        const auto bold = [](const Ctl& c) { return c.font(13.5, true); };
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            column(0), column(1), column(2), column(3), column(4), column(5),
            checkButton(  "Command11", 11760, 5160).sized(wide, 615),
            againButton(  "Command12", 11760, 6000).sized(wide, 615),
            backButton(   "Command13", 720,   6000, "Form33").sized(wide, 615),

            // "- k" over the fixed numbers
            line(         "Line1",     6960,  2280, 7200, 2280).thick(2),
            label(        "Label1",    4920,  2040, 5055, 495, "1").backColor(orange).boxed().centred().font(18)
                .as(role::operand),
            chooserPicture("Image20",  600,   1080, 1),
            chooserPicture("Image21",  600,   2040, 2),
            chooserPicture("Image22",  600,   3000, 3),
            chooserPicture("Image23",  600,   3960, 4),

            // the counts of the last check
            bold(rightCount("Label11", 5520,  4920).backColor(orange)),
            bold(wrongCount("Label12", 10800, 4920).backColor(orange)),
            (lang == Lang::Turkmen
                ? picture("Image50",   1920,  4800, "course/heading_right_blue")
                : bold(label("Label9", 1665,  4920, kazakh ? 3855 : 3615, 495).clear().color(0x00FF0000)))
                .as(headingOf(role::countRight)),
            (lang == Lang::Turkmen
                ? picture("Image49",   6960,  4800, "course/heading_wrong_red")
                : bold(label("Label10", kazakh ? 6840 : 6600, 4920, 4215, 495).clear().color(0x000000FF)))
                .as(headingOf(role::countWrong)),

            picture(      "Image13",   byLang(lang, courseLangs, 5040, 5490, 5070, 5490), 480, "course/title_sub@"),
            picture(      "Image27",   1440,  1440, "course/bird_big"),
            // along the bottom: four fish less three fish leave one
            picture(      "Image29",   240,   7080, "course/sumfish1"),
            picture(      "Image30",   1560,  7200, "course/sumfish2"),
            picture(      "Image31",   3120,  7080, "course/sumfish3"),
            picture(      "Image32",   4680,  7080, "course/sumfish4"),
            line(         "Line2",     6360,  7560, 6840, 7560, yellow).thick(3),
            picture(      "Image15",   7320,  7200, "course/sumfish2"),
            picture(      "Image16",   8760,  7080, "course/sumfish3"),
            picture(      "Image17",   10320, 7080, "course/sumfish4"),
            line(         "Line3",     11880, 7440, 12360, 7440, yellow).thick(3),
            line(         "Line4",     11880, 7680, 12360, 7680, yellow).thick(3),
            picture(      "Image14",   12720, 7080, "course/sumfish1"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form27>(program().edition().lang, make); }

    double result(int g) const override { return valueIn("Label" + QString::number(2 + g)) - valueIn("Label1"); }
};

REGISTER_SCREEN("course", Form27);

} // namespace course
