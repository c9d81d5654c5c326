// Exercise 3 of addition: the missing addend, a + ? = b, with fish pictures for a and b.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form4 : public SingleAnswerScreen {
    SCREEN(Form4, SingleAnswerScreen)

    // The fish of a and of b: Image1 to Image10 show 1 to 10 fish left of the plus sign,
    // right-aligned; Image11 to Image20 the same right of the question mark, left-aligned.
    static Rows fish()
    {
        const int leftsA[] = {4440, 4440, 3480, 3480, 2400, 2400, 1440, 1440, 480, 480};
        const int leftsB[] = {8880, 8880, 8880, 8880, 8760, 8760, 8640, 8640, 8520, 8520};
        Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(picture(QStringLiteral("Image%1").arg(k), leftsA[k - 1], 1080, fishPicture(k)));
        for (int k = 1; k <= 10; ++k)
            rows.push_back(picture(QStringLiteral("Image%1").arg(10 + k), leftsB[k - 1], 1080, fishPicture(k)));
        return rows;
    }
    static QString fishPicture(int k) { return QStringLiteral("course/fish_%1").arg(k); }

    // Only the counter headings differ between the editions: pictures or labels at left 600.
    static Design make(Lang lang)
    {
        const quint32 orange = 0x00C0E0FF;
        // clang-format off
        return {form().backColor(0x00E0E0E0).withPicture("course/squared"), {
            //             name         left   top
            answerTextBox( "Text1",     6600,  3000).font(18).tabIndex(0),
            checkButton(   "Command1",  11880, 5160).tabIndex(1),
            startOnAgain(  "Command14", "Command2", 11880, 6120, 13, 2),
            digitKeys(     3,           3120,  4080, 3),
            backButton(    "Command13", 11880, 7080, "Form29").tabIndex(14),

            numberLabel(   "Label1",    4440,  3000).font(18),
            signLabel(     "Label2",    5520,  3000, "+"),
            signLabel(     "Label3",    7680,  3000, "="),
            numberLabel(   "Label4",    8880,  3000).font(18),
            rightCount(    "Label6",    4440,  5640).backColor(orange),
            wrongCount(    "Label8",    4440,  6480).backColor(orange),
            totalCount(    "Label10",   4440,  7200).backColor(orange),
            counterHeadings(lang, {
                // picture  left top   picture                       label     colour      label place
                {"Image50", 840, 5520, "course/heading_right_blue",  "Label5", 0x00FF0000, {600, 5640, 3795, 645}},
                {"Image49", 840, 6360, "course/heading_wrong_red",   "Label7", 0x000000FF, {600, 6480, 3795, 645}},
                {"Image28", 840, 7080, "course/heading_total_green", "Label9", 0x0000C000, {600, 7200, 3795, 645}},
            }),

            fish(),
            picture(       "Image21",   6600,  1080, "course/question_red"),
            smileMark(     "Image23",   5160,  5640),
            sadMark(       "Image22",   5160,  6480),
            rightVerdict(  "Image25",   6960,  5280, "course/verdict_rabbit@"),
            wrongVerdict(  "Image24",   6120,  4800, "course/verdict_bear@"),
            picture(       "Image26",   5070,  0,    "course/title_add@"),
            picture(       "Image27",   7200,  2400, "course/bird_perched"),
        }};
        // clang-format on
    }

    const Design& design() const override
    {
        return designFor<Form4>(program().edition().lang == Lang::Turkmen ? Lang::Turkmen : Lang::Uzbek, make);
    }

    // the fish and the question mark stay hidden until the first example
    void load() override
    {
        SingleAnswerScreen::load();
        for (int k = 1; k <= 21; ++k)
            setVisible(*this, QStringLiteral("Image%1").arg(k), false);
    }

    // a once; b again while b < a, so the answer b - a lies in 0 to 9
    void drawExample(NumberDraw& draw) override
    {
        const quint8 a = quint8(draw.oneToTen());
        quint8 b = quint8(draw.oneToTen());
        while (b < a)
            b = quint8(draw.oneToTen());
        for (int k = 1; k <= 10; ++k) {
            setVisible(*this, QStringLiteral("Image%1").arg(k), k == a);
            setVisible(*this, QStringLiteral("Image%1").arg(10 + k), k == b);
        }
        writeNumber("Label1", a);
        writeNumber("Label4", b);
    }

    void newExample() override
    {
        SingleAnswerScreen::newExample();
        setVisible(*this, "Image21", true); // the question mark stands where the answer's fish would
    }

    bool answerIsRight() const override { return valueIn("Label1") + answerIn("Text1") == valueIn("Label4"); }
};

REGISTER_SCREEN("course", Form4);

} // namespace course
