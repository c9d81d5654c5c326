// Exercise 4 of subtraction: the number tree. A circle holds N and a minus sign; four branches
// lead to four different numbers, and under each the pupil puts N minus that number.
#include "distinct_draw.h"
#include "exercise_screen.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form8 : public MultiBoxScreen {
    SCREEN(Form8, MultiBoxScreen)

    static QString number(int i) { return QStringLiteral("Label%1").arg(i + 1); }

    static Rows branches()
    {
        const int lefts[] = {5265, 6585, 7905, 9225};
        const QStringList items = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
        Rows rows;
        for (int i = 0; i < 4; ++i) {
            const QString k = QString::number(i + 1);
            rows.push_back(
                groupAnswerBox("Combo" + k, i == 3 ? 9240 : lefts[i], 3720, 855, 480, items, i).font(13.5).tabIndex(i));
            rows.push_back(label(number(i), lefts[i], 2880, 855, 495)
                               .backColor(0x0080FF80)
                               .boxed()
                               .centred()
                               .font(13.5)
                               .as(role::drawn));
            const Rows marks = faces(QStringLiteral("Image%1").arg(2 * i + 2), QStringLiteral("Image%1").arg(2 * i + 1),
                                     lefts[i] + 120, 4560, i);
            rows.insert(rows.end(), marks.begin(), marks.end());
        }
        return rows;
    }

    static Rows choosers()
    {
        Rows rows;
        for (int n = 5; n <= 10; ++n) // tab order from "10" down to "5"
            rows.push_back(
                chooserButton(QStringLiteral("Command%1").arg(n), 1680, 600 + 840 * (n - 5), n).tabIndex(18 - n));
        return rows;
    }

    // The counter headings are pictures or labels; the Russian and Kazakh editions make the
    // check, start, again and clear buttons narrower and move them right.
    static Design make(Lang lang)
    {
        const bool narrow = lang == Lang::Russian || lang == Lang::Kazakh;
        const int wide = narrow ? 1815 : 2055, right = narrow ? 12240 : 11880;
        const quint32 orange = 0x00C0E0FF, magenta = 0x00FF00FF, cyan = 0x00FFFFC0, green = 0x00008000;
        // clang-format off
        return {form().withPicture("course/notebook"), {
            //            name         left   top
            branches(),
            checkButton(  "Command1",  right, 6120).sized(wide, 615).tabIndex(4),
            startOnAgain( "Command4",  "Command2", right, 7080, 6, 5),
            clearButton(  "Command11", narrow ? 9720 : 9480, 7080).sized(wide, 615).tabIndex(7),
            choosers(),
            backButton(   "Command13", 1800,  6960, "Form33").tabIndex(14),

            // the circle with N and the minus sign; the blank label inside it has no role
            label(        "Label12",   7305,  1560, 375, 615, "5").clear().centred().font(18).as(role::operand),
            label(        "Label13",   7785,  1560, 255, 615, "-").clear().centred().font(18),
            label(        "Label5",    7305,  1440, 735, 615).backColor(cyan).font(18, true),
            shape(        "Shape1",    6960,  1200, 1335, 1215).circle().backColor(cyan),
            // branches from the circle to the numbers, stems from the numbers to the boxes
            line(         "Line1",     7545,  2400, 5745, 2880, magenta).thick(2),
            line(         "Line3",     7545,  2400, 7065, 2880, magenta).thick(2),
            line(         "Line4",     7665,  2400, 8265, 2880, magenta).thick(2),
            line(         "Line2",     7785,  2400, 9585, 2880, magenta).thick(2),
            line(         "Line5",     5625,  3360, 5625, 3720, magenta).thick(2),
            line(         "Line6",     6945,  3360, 6945, 3720, magenta).thick(2),
            line(         "Line7",     8265,  3360, 8265, 3720, magenta).thick(2),
            line(         "Line8",     9585,  3360, 9585, 3840, magenta).thick(2),

            rightCount(   "Label7",    5520,  6120).backColor(orange),
            wrongCount(   "Label9",    10440, 6120).backColor(orange),
            totalCount(   "Label11",   8160,  7080).backColor(orange).color(green),
            counterHeadings(lang, {
                // picture  left  top   picture                       label      colour      label place: up to its count
                {"Image50", 2160, 6000, "course/heading_right_blue",  "Label6",  0x00FF0000, {1785, 6000, 3675, 615}},
                {"Image49", 7200, 6000, "course/heading_wrong_red",   "Label8",  0x000000FF, {6705, 6000, 3675, 615}},
                {"Image12", 4920, 6960, "course/heading_total_green", "Label10", green,      {4425, 6960, 3675, 615}},
            }),

            picture(      "Image10",   4920,  120,  "course/title_sub@"),
            picture(      "Image9",    2760,  2040, "course/bird_big"),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form8>(program().edition().lang, make); }

    // The empty test also covers the drawn numbers, so a check before the first draw, or after
    // N has blanked them, brings the message and judges nothing.
    void check() override
    {
        if (emptyBoxStops({number(0), number(1), number(2), number(3)}, parts().emptyMessage))
            return;
        MultiBoxScreen::check();
    }

    // N leaves check as it is: its empty test answers a check until the next draw.
    Parts partsOf(const Design& d) const override
    {
        Parts p = MultiBoxScreen::partsOf(d);
        p.chooser.locksCheck = false;
        return p;
    }

    // Check is available from the moment the screen opens; its empty test guards it.
    void load() override
    {
        MultiBoxScreen::load();
        checkLock().unlock(*this);
    }

    // N: the numbers and the boxes go blank until the next draw; the faces stay.
    void chooseOperand(int n) override
    {
        MultiBoxScreen::chooseOperand(n);
        emptyBoxes();
    }

    // Start is the full again step, so check is available on its example however it was left,
    // and it blanks the counter labels; the counts go on.
    void startExample() override
    {
        newExample();
        panel().blank(*this);
        hideStepButton(buttons().start);
    }

    // four different numbers, none greater than N (5 unless N is 6 to 10)
    void drawExample(NumberDraw& draw) override
    {
        const double n = valueIn("Label12");
        const int bound = n == 6 || n == 7 || n == 8 || n == 9 || n == 10 ? int(n) : 5;
        const std::array<int, 4> numbers = drawDifferent<4>(draw, [bound](int a) { return a <= bound; });
        for (int i = 0; i < 4; ++i)
            writeNumber(number(i), numbers[size_t(i)]);
    }

    double result(int i) const override { return valueIn("Label12") - valueIn(number(i)); }
};

REGISTER_SCREEN("course", Form8);

} // namespace course
