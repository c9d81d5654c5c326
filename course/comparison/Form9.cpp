// Exercise 3 of comparison: the comparison board, nine pairs of numbers on an arch, each with
// its sign box; one check judges the whole board and counts that board alone.
#include "comparison_title.h"
#include "exercise_screen.h"
#include "sign_answer.h"

using namespace frame;
using namespace exercise;

namespace course {

class Form9 : public MultiBoxScreen {
    SCREEN(Form9, MultiBoxScreen)

    // The number labels are numbered from the apex outwards: the pair of column c (0 to 8).
    static QString leftNumber(int c)
    {
        static const int labels[] = {9, 7, 5, 3, 1, 11, 13, 15, 17};
        return QStringLiteral("Label%1").arg(labels[c]);
    }
    static QString rightNumber(int c)
    {
        static const int labels[] = {10, 8, 6, 4, 2, 12, 14, 16, 18};
        return QStringLiteral("Label%1").arg(labels[c]);
    }

    // Column c: its box 1440 twips from the last, rising by 480 to the apex (column 4) and
    // falling after it; the numbers meet the box on both sides, the faces lie under it and
    // the cup stands above it.
    static Rows column(int c)
    {
        const int left = 1125 + 1440 * c, top = 4440 - 480 * (4 - std::abs(c - 4));
        const auto number = [top](const QString& name, int x) {
            return label(name, x, top, 495, 495).boxed().centred().font(13.5);
        };
        const QString n = QString::number(c + 1);
        return {
            groupAnswerBox("Combo" + n, left, top, 615, 480, {"<", "=", ">"}, c).font(13.5),
            number(leftNumber(c), left - 480),
            number(rightNumber(c), left + 600),
            faces(QStringLiteral("Image%1").arg(2 * c + 2), QStringLiteral("Image%1").arg(2 * c + 1), left, top + 600,
                  c),
            trophy(QStringLiteral("Image%1").arg(19 + c), left - 240, top - 1320, c),
        };
    }

    // The water band along the bottom: seven fish and a small yellow ">" among them.
    static Rows water()
    {
        const int lefts[] = {600, 2400, 4440, 6240, 9000, 10920, 12720};
        const int tops[] = {7380, 7560, 7320, 7500, 7440, 7320, 7560};
        Rows rows;
        for (int i = 0; i < 7; ++i)
            rows.push_back(picture(QStringLiteral("Image%1").arg(31 + i), lefts[i], tops[i],
                                   i % 2 ? "course/fish_water_b" : "course/fish_water_a"));
        rows.push_back(line("Line1", 7680, 7800, 8040, 7560, 0x0080FFFF).thick(3));
        rows.push_back(line("Line2", 8040, 7560, 7680, 7320, 0x0080FFFF).thick(3));
        return rows;
    }

    static Design make(Lang lang)
    {
        const quint32 orange = 0x00C0E0FF;
        const auto count = [orange](const char* name, int left, int top, quint32 colour, const QString& role) {
            return counter(name, left, top, colour, role, 735).backColor(orange);
        };
        // clang-format off
        return {form().withPicture("course/landscape"), {
            //            name         left   top
            column(0), column(1), column(2), column(3), column(4), column(5), column(6), column(7), column(8),
            checkButton(  "Command4",  12000, 5640),
            startOnAgain( "Command1",  "Command5", 12000, 6360),
            backButton(   "Command13", 480,   6240, "Form34"),

            count(        "Label20",   8595,  4680, 0x00000000, exercise::role::countRight),
            count(        "Label22",   8640,  5520, 0x000000FF, exercise::role::countWrong),
            counterHeadings(lang, {
                // picture  left  top   picture                      label      colour      label place
                {"Image28", 5040, 4560, "course/heading_right_blue", "Label19", 0x00FF0000, {4920, 4560, 3615, 645}},
                {"Image29", 5040, 5400, "course/heading_wrong_red",  "Label21", 0x000000FF, {4920, 5520, 3615, 645}},
            }),
            comparisonTitle("Image30", lang, 3315, 120),
            water(),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form9>(program().edition().lang, make); }

    // eighteen independent numbers, one for each label
    void drawExample(NumberDraw& draw) override
    {
        for (int k = 1; k <= 18; ++k)
            writeNumber(QStringLiteral("Label%1").arg(k), draw.oneToTen());
    }

    // Start and again alike: a new board with nothing of the last one (faces, cups, counts,
    // signs) and check open.
    void newExample() override
    {
        MultiBoxScreen::newExample();
        panel().blank(*this);
        for (const QString& box : parts().requiredBoxes)
            setTextIn(*this, box, {});
    }

    // the counts shown after a check are this board's alone
    void beforeJudgement() override { counts().reset(); }

    bool groupIsRight(int c) const override
    {
        return signAnswer(textIn(*this, parts().groups[size_t(c)].boxes[0]), valueIn(leftNumber(c)),
                          valueIn(rightNumber(c)));
    }
};

REGISTER_SCREEN("course", Form9);

} // namespace course
