// Exercise 4 of addition: a number split into two parts. The pupil chooses the whole (4 to 10)
// with a coloured digit; each start or again draws one part, and the digit keys write the
// missing part where the question mark stands. A clownfish or a shark says right or wrong.
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form2 : public SingleAnswerScreen {
    SCREEN(Form2, SingleAnswerScreen)

    // The keys "0" to "10" stand in one row, "5" and above in bold.
    static Rows keys()
    {
        const int commands[] = {6, 7, 8, 9, 10, 3, 4, 5, 11, 12, 13};
        Rows rows;
        for (int n = 0; n <= 10; ++n)
            rows.push_back(button("Command" + QString::number(commands[n]), 2430 + 840 * n - (n >= 5 ? 30 : 0), 5040,
                                  615, 615, QString::number(n))
                               .font(18, n >= 5)
                               .as(role::digit));
        return rows;
    }

    static Design make(Lang lang)
    {
        const quint32 orange = 0x00C0E0FF;
        const int rightWidth = lang == Lang::Kazakh ? 3735 : 3375;
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            startOnAgain( "Command2",  "Command17", 11760, 6000),
            checkButton(  "Command16", 11760, 5040),
            keys(),
            clearButton(  "Command14", 960,   3720).sized(2295, 615),
            backButton(   "Command1",  480,   6000, "Form29"),

            // the whole in a disc above, joined by two strokes to the part and the answer below;
            // the numbers' labels are wider and taller than the discs' 495 twips about the same
            // centres, so a 24 pt "10" is not cut
            label(        "Label1",    6360,  1980, 735, 615, "4").clear().centred().font(24, true).as(role::operand),
            label(        "Label5",    5640,  3180, 735, 615, "3").clear().centred().font(24, true).as(role::drawn),
            label(        "Label6",    7080,  3180, 735, 615, "?").clear().centred().font(24).as(role::answer),
            shape(        "Shape1",    6240,  1800, 975, 975).circle().backColor(0x00C0FFFF),
            shape(        "Shape2",    5520,  3000, 975, 975).circle().backColor(0x00C0FFC0),
            shape(        "Shape3",    6960,  3000, 975, 975).circle().backColor(0x00C0FFC0),
            line(         "Line1",     6600,  2760, 6000, 3000),
            line(         "Line2",     6840,  2760, 7560, 3000),
            chooserPicture("Image7",   3480,  360,  4),
            chooserPicture("Image8",   4440,  360,  5),
            chooserPicture("Image9",   5640,  240,  6),
            chooserPicture("Image10",  6480,  360,  7),
            chooserPicture("Image11",  7560,  360,  8),
            chooserPicture("Image12",  8760,  240,  9),
            chooserPicture("Image13",  9600,  480,  10),

            rightCount(   "Label3",    4080,  1680).backColor(orange),
            wrongCount(   "Label8",    4080,  2400).backColor(orange),
            totalCount(   "Label10",   4080,  3120).backColor(orange),
            counterHeadings(lang, {
                // picture  left top   picture                       label     colour      label place
                {"Image50", 360, 1560, "course/heading_right_blue",  "Label2", 0x00FF0000, {240, 1680, rightWidth, 495}},
                {"Image49", 360, 2280, "course/heading_wrong_red",   "Label4", 0x000000FF, {240, 2400, 3735, 495}},
                {"Image4",  360, 2880, "course/heading_total_green", "Label9", 0x0000C000, {240, 3120, 3495, 495}},
            }),
            rightVerdict( "Image2",    2520,  6720, "course/verdict_clownfish@"),
            wrongVerdict( "Image3",    7560,  6840, "course/verdict_shark@"),
            picture(      "Image1",    7920,  1800, "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form2>(program().edition().lang, make); }

    // The answer is a label showing "?" until a key is pressed; a whole chosen after a draw
    // blanks the part, and check then asks for the again button instead.
    Parts partsOf(const Design& d) const override
    {
        Parts p = SingleAnswerScreen::partsOf(d);
        p.emptyMessage = QStringLiteral("QuestionMarkMessage");
        p.chooser.locksCheck = false;
        return p;
    }
    QStringList editionKeys() const override
    {
        return SingleAnswerScreen::editionKeys() << QStringLiteral("PressAgainMessage");
    }

    void chooseOperand(int whole) override
    {
        SingleAnswerScreen::chooseOperand(whole);
        setTextIn(*this, "Label6", "?");
        parts().verdict.hide(*this);
    }

    // the part: 1 to the whole
    void drawExample(NumberDraw& draw) override
    {
        const double whole = valueIn("Label1");
        quint8 part = quint8(draw.oneToTen());
        while (part > whole)
            part = quint8(draw.oneToTen());
        writeNumber("Label5", part);
    }
    void newExample() override
    {
        SingleAnswerScreen::newExample();
        setTextIn(*this, "Label6", "?");
    }

    void check() override
    {
        if (textIn(*this, "Label6") == "?") {
            message(editionText(parts().emptyMessage));
            return;
        }
        if (textIn(*this, "Label5").isEmpty()) {
            message(editionText("PressAgainMessage"));
            checkLock().lock(*this);
            return;
        }
        SingleAnswerScreen::check();
    }
    bool answerIsRight() const override { return answerIn("Label6") + valueIn("Label5") == valueIn("Label1"); }
};

REGISTER_SCREEN("course", Form2);

} // namespace course
