// Exercise 2 of counting: a numeral of 1 to 10; the pupil clicks the one of ten groups that
// holds that many things. Each click is judged afresh and nothing is counted.
#include "click_answer_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form28 : public ClickAnswerScreen {
    SCREEN(Form28, ClickAnswerScreen)

    // Numeral k shows the number k; all lie over one another at the left.
    static Rows numerals()
    {
        Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(picture(QStringLiteral("Image%1").arg(k), k == 10 ? 2160 : 2400, k == 10 ? 3840 : 3600,
                                   QStringLiteral("course/numeral_%1").arg(k))
                               .as(role::drawn, k));
        return rows;
    }

    // Group k (Image10 + k) holds k things, scattered over the screen in no order: 1 teddy bear,
    // 2 rabbits, 3 dogs, 4 watermelons, 5 pigeons, 6 apples, 7 balloons, 8 cabbages,
    // 9 footballs, 10 flowers.
    static Rows groups()
    {
        const QPoint places[] = {{6360, 1080},  {5880, 6600}, {11040, 4800}, {6120, 2520}, {8160, 960},
                                 {11880, 2880}, {11520, 840}, {6120, 4800},  {9120, 2520}, {9120, 6960}};
        Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(picture(QStringLiteral("Image%1").arg(10 + k), places[k - 1].x(), places[k - 1].y(),
                                   QStringLiteral("course/group_%1").arg(k))
                               .as(role::choice, k));
        return rows;
    }

    static Design make()
    {
        // clang-format off
        return {form().withPicture("course/squared"), {
            //            name         left   top
            startOnAgain( "Command2",  "Command1", 2520, 6840),
            backButton(   "Command13", 240,   6840, "Form35"),

            label(        "Label1",    120,   240, 615, 375).clear().hidden().as(role::hidden),
            // the verdict lies over the numeral
            rightVerdict( "Image21",   0,     1560, "course/verdict_chick_right@"),
            wrongVerdict( "Image22",   1920,  720,  "course/verdict_eagle_wrong@"),
            numerals(),
            groups(),
            picture(      "Image23",   4920,  0,    "course/title_count2@"),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        static const Design d = make();
        return d;
    }

    // the kept text must be exactly the decimal text of the group's number
    bool isRight(int k) const override { return textIn(*this, parts().value.label) == QString::number(k); }
};

REGISTER_SCREEN("course", Form28);

} // namespace course
