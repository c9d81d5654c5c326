// Exercise 1 of counting: a picture of 1 to 10 like things; the pupil answers how many there
// are with one of ten number buttons, which is answer and check at once.
#include "click_answer_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form11 : public ClickAnswerScreen {
    SCREEN(Form11, ClickAnswerScreen)

    // Picture k shows k things: 1 rooster, 2 bears, 3 rabbits, 4 balls, 5 chicks, 6 aeroplanes,
    // 7 tomatoes, 8 pears, 9 bees, 10 apples; all lie over one another, centred in the upper half.
    static Rows things()
    {
        const QSize sizes[] = {{177, 191}, {198, 113}, {283, 85},  {124, 113}, {454, 113},
                               {141, 200}, {302, 151}, {283, 174}, {198, 198}, {369, 172}};
        Rows rows;
        for (int k = 1; k <= 10; ++k) {
            const QSize s = sizes[k - 1] * 15;
            rows.push_back(picture(QStringLiteral("Image%1").arg(k), 6765 - s.width() / 2, 2685 - s.height() / 2,
                                   QStringLiteral("course/things_%1").arg(k))
                               .as(role::drawn, k));
        }
        return rows;
    }

    // The ten number buttons "1" to "10", Command2 to Command11.
    static Rows countButtons()
    {
        const int lefts[] = {3120, 3945, 4785, 5625, 6465, 7305, 8145, 8985, 9840, 10665};
        Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(
                button(QStringLiteral("Command%1").arg(k + 1), lefts[k - 1], 4680, 615, 615, QString::number(k))
                    .as(role::choice, k));
        return rows;
    }

    static Design make(Lang lang)
    {
        const auto count = [](const char* name, int left, int top, quint32 colour, const QString& role) {
            return counter(name, left, top, colour, role, 735).backColor(0x00C0FFC0);
        };
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            countButtons(),
            startOnAgain( "Command12", "Command13", 12120, 7080),
            clearButton(  "Command14", 9840,  7080),
            backButton(   "Command1",  600,   7080, "Form35"),

            label(        "Label4",    6240,  360, 615, 375).clear().hidden().as(role::hidden),
            count(        "Label3",    4920,  6240, 0x00FF0000, exercise::role::countRight),
            count(        "Label6",    10200, 6240, 0x000000FF, exercise::role::countWrong),
            count(        "Label8",    7920,  7080, 0x0000C000, exercise::role::countTotal),
            counterHeadings(lang, {
                // picture  left  top   picture                       label     colour      label place
                {"Image18", 1440, 6120, "course/heading_right_blue",  "Label2", 0x00FF0000, {1440, 6120, 3435, 645}},
                {"Image17", 6600, 6120, "course/heading_wrong_red",   "Label5", 0x000000FF, {6360, 6120, 3795, 645}},
                {"Image19", 4560, 6960, "course/heading_total_green", "Label7", 0x0000C000, {4320, 6960, 3555, 645}},
            }),

            // each face above the count it goes with
            smileMark(    "Image12",   5040,  5640),
            sadMark(      "Image11",   10320, 5640),
            rightVerdict( "Image14",   120,   1200, "course/verdict_dolphin_right@"),
            wrongVerdict( "Image13",   10080, 120,  "course/verdict_eagle_wrong@"),
            things(),
            picture(      "Image16",   4560,  120,  "course/title_count1@"),
            picture(      "Image15",   11040, 3360, "course/bird_pink"),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form11>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    bool oneAnswerPerExample() const override { return true; }

    // again shows only after start
    void load() override
    {
        ClickAnswerScreen::load();
        setVisible(*this, parts().buttons.again, false);
    }
};

REGISTER_SCREEN("course", Form11);

} // namespace course
