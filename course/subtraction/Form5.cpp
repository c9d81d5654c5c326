// Exercise 1 of subtraction: the missing subtrahend, a - ? = b, with balls for a and b.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form5 : public SingleAnswerScreen {
    SCREEN(Form5, SingleAnswerScreen)

    // The picture of k balls in each group: in the minuend's group Image2 holds one ball and
    // Image1 two; every other picture k holds k balls.
    static QString minuendPicture(int k) { return QStringLiteral("Image%1").arg(k == 1 ? 2 : k == 2 ? 1 : k); }
    static QString differencePicture(int k) { return QStringLiteral("Image%1").arg(10 + k); }
    static QString balls(int k) { return QStringLiteral("course/balls_%1").arg(k); }

    // The minuend's balls stand right-aligned above a, the difference's left-aligned above b.
    static Rows ballGroups()
    {
        const int lefts[] = {4800, 4800, 4800, 4800, 4200, 4200, 3600, 3600, 3120, 3000};
        Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(picture(minuendPicture(k), lefts[k - 1], 1320, balls(k)));
        for (int k = 1; k <= 10; ++k)
            rows.push_back(picture(differencePicture(k), 8880, 1320, balls(k)));
        return rows;
    }

    // Only the counter headings differ between the editions: pictures or labels.
    static Design make(Lang lang)
    {
        const quint32 yellow = 0x00C0FFFF;
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //             name         left   top
            answerTextBox( "Text1",     6720,  3240).backColor(0x00FFFFFF).tabIndex(0),
            checkButton(   "Command1",  12000, 5280).tabIndex(1),
            startOnAgain(  "Command14", "Command2", 12000, 6120, 13, 2),
            digitKeys(     3,           3105,  4560, 3),
            backButton(    "Command13", 360,   6120, "Form33").tabIndex(14),

            numberLabel(   "Label1",    4680,  3240).backColor(0x00C0FFC0),
            line(          "Line1",     6000,  3600, 6360, 3600).thick(3),
            line(          "Line2",     8040,  3480, 8400, 3480).thick(3),
            line(          "Line3",     8040,  3720, 8400, 3720).thick(3),
            numberLabel(   "Label4",    8760,  3240).sized(1095, 735).backColor(0x00C0FFC0),
            rightCount(    "Label8",    4005,  7320).backColor(yellow),
            wrongCount(    "Label10",   8760,  7320).backColor(yellow),
            totalCount(    "Label12",   13125, 7320).backColor(yellow).color(0x00008000),
            counterHeadings(lang, {
                // picture  left  top   picture                       label      colour      label place: up to its count
                {"Image28", 600,  7200, "course/heading_right_yellow", "Label7",  0x0000FFFF, {270,  7200, 3675, 645}},
                {"Image49", 5400, 7200, "course/heading_wrong_red",    "Label9",  0x000000FF, {5025, 7200, 3675, 645}},
                {"Image29", 9840, 7200, "course/heading_total_pink",   "Label11", 0x00FFFFFF, {9390, 7200, 3675, 645}},
            }),

            ballGroups(),
            picture(       "Image21",   7080,  1800, "course/question_red_43"),
            // each face above its count
            smileMark(     "Image23",   4080,  6600),
            sadMark(       "Image22",   8760,  6600),
            rightVerdict(  "Image25",   -360,  2400, "course/verdict_dog_right@"),
            wrongVerdict(  "Image26",   9840,  1920, "course/verdict_bee_wrong@"),
            picture(       "Image24",   5040,  120,  "course/title_sub@"),
            picture(       "Image27",   7440,  2640, "course/bird_perched"),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form5>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    // the balls and the question mark stay hidden until the first example
    void load() override
    {
        SingleAnswerScreen::load();
        for (int k = 1; k <= 21; ++k)
            setVisible(*this, QStringLiteral("Image%1").arg(k), false);
    }

    // a once; b again while it is greater than a, so the answer a - b lies in 0 to 9
    void drawExample(NumberDraw& draw) override
    {
        const int a = draw.oneToTen();
        int b = draw.oneToTen();
        while (b > a)
            b = draw.oneToTen();
        for (int k = 1; k <= 10; ++k) {
            setVisible(*this, minuendPicture(k), k == a);
            setVisible(*this, differencePicture(k), k == b);
        }
        writeNumber("Label1", a);
        writeNumber("Label4", b);
    }

    void newExample() override
    {
        SingleAnswerScreen::newExample();
        setVisible(*this, "Image21", true); // the question mark stands for the balls taken away
    }

    bool answerIsRight() const override { return valueIn("Label1") - answerIn("Text1") == valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form5);

} // namespace course
