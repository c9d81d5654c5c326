// The test: fifteen questions on one sheet (counting, six equations with a missing number, six
// comparisons, the rows 1 to 10 and 10 to 1), 33 answer boxes judged by one check, the right
// and wrong counts, and a grade from 2 to 5 with the teacher's signature.
#include "accessible.h"
#include "exercise_screen.h"
#include "grade.h"
#include "sign_answer.h"

using namespace frame;
using namespace exercise;

namespace assessment {

class Form31 : public MultiBoxScreen {
    SCREEN(Form31, MultiBoxScreen)

    // ------------------------------------------------------------ the sheet

    static inline const QStringList oneToTen = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    static inline const QStringList zeroToTen = QStringList{"0"} + oneToTen;
    static inline const QStringList signs = {">", "<", "="};
    static constexpr quint32 yellow = 0x00C0FFFF, orange = 0x00C0E0FF;

    static Ctl questionNumber(const QString& name, int left, int top, const QString& text)
    {
        return label(name, left, top, 720, 495, text).clear().font(18);
    }
    static Ctl number(const QString& name, int left, int top)
    {
        return label(name, left, top, 495, 495).backColor(orange).boxed().centred().font(13.5);
    }
    static Ctl sign(const QString& name, int left, int top, const QString& text)
    {
        return label(name, left, top, 495, 495, text).clear().centred().font(13.5);
    }
    static Ctl box(const QString& name, int left, int top, const QStringList& items, int group)
    {
        return groupAnswerBox(name, left, top, 735, 480, items, group).backColor(yellow).font(13.5);
    }
    static QString image(int n) { return QStringLiteral("Image%1").arg(n); }
    static QString boxName(int n) { return QStringLiteral("Combo%1").arg(n); }

    // Row 14 (first box 14) or 15 (first box 24): ten cells 840 twips apart, each with its
    // tick and question mark under it.
    static Rows numberRow(int firstBox, int firstMark, int top)
    {
        Rows rows;
        for (int k = 0; k < 10; ++k) {
            const int left = 5760 + 840 * k, group = firstBox - 1 + k;
            rows.push_back(box(boxName(firstBox + k), left, top, oneToTen, group));
            for (const Ctl& mark :
                 ticks(image(firstMark + 2 * k), image(firstMark + 2 * k + 1), left, top + 480, group))
                rows.push_back(mark);
        }
        return rows;
    }

    // n like objects for n = 1 to 10, their middles level with the answer box of question 1
    static Rows countPictures()
    {
        Rows rows;
        for (int n = 1; n <= 10; ++n) {
            const int height = 15 * (42 + (n - 1) * 5 / 9);
            rows.push_back(
                picture(image(30 + n), 720, 1320 - height / 2, QStringLiteral("course/count_%1").arg(n)).hidden());
        }
        return rows;
    }

    static Design make(Lang lang)
    {
        // the Russian and Kazakh buttons are narrower, with back further right
        const bool narrow = lang == Lang::Russian || lang == Lang::Kazakh;
        auto wide = [narrow](Ctl c) {
            c.width = narrow ? 1815 : 2055;
            return c;
        };
        Rows headings = counterHeadings(
            lang,
            {
                {"Image84", 4920, 7440, "course/heading_right_blue", "Label64", 0x00FF0000, {4920, 7440, 3495, 495}},
                {"Image85", 9960, 7440, "course/heading_wrong_red", "Label66", 0x000000FF, {9960, 7440, 3255, 495}},
            });
        for (Ctl& h : headings)
            if (h.kind == Kind::Label)
                h = h.font(12, true);
        const QString signature = lang == Lang::Uzbek ? "course/signature_wide" : "course/signature";
        // clang-format off
        return {form().backColor(yellow).withPicture("course/squared"), {
            // question 1: how many objects
            questionNumber("Label1", 360, 1080, "1."), countPictures(),
            box("Combo1", 5160, 1080, oneToTen, 0), ticks("Image7", "Image8", 6120, 1080, 0),
            // questions 2 to 7: a number is missing
            questionNumber("Label6", 360, 1800, "2."),  number("Label2", 960, 1800),  sign("Label3", 1560, 1800, "+"),
            number("Label4", 2160, 1800),  sign("Label5", 2760, 1800, "="),  box("Combo2", 3360, 1800, zeroToTen, 1),
            ticks("Image10", "Image9", 4320, 1800, 1),
            questionNumber("Label11", 360, 2520, "3."), number("Label7", 960, 2520),  sign("Label8", 1560, 2520, "+"),
            box("Combo3", 2160, 2520, zeroToTen, 2),    sign("Label9", 3000, 2520, "="),  number("Label10", 3600, 2520),
            ticks("Image12", "Image11", 4320, 2520, 2),
            questionNumber("Label16", 360, 3240, "4."), box("Combo4", 960, 3240, zeroToTen, 3), sign("Label12", 1800, 3240, "+"),
            number("Label13", 2400, 3240), sign("Label14", 3000, 3240, "="), number("Label15", 3600, 3240),
            ticks("Image14", "Image13", 4320, 3240, 3),
            questionNumber("Label21", 360, 3960, "5."), number("Label17", 960, 3960), sign("Label18", 1560, 3960, "-"),
            number("Label19", 2160, 3960), sign("Label20", 2760, 3960, "="), box("Combo5", 3360, 3960, zeroToTen, 4),
            ticks("Image16", "Image15", 4320, 3960, 4),
            questionNumber("Label22", 360, 4680, "6."), number("Label23", 960, 4680), sign("Label24", 1560, 4680, "-"),
            box("Combo6", 2160, 4680, zeroToTen, 5),    sign("Label25", 3000, 4680, "="), number("Label26", 3600, 4680),
            ticks("Image18", "Image17", 4320, 4680, 5),
            questionNumber("Label27", 360, 5400, "7."), box("Combo7", 960, 5400, zeroToTen, 6), sign("Label28", 1800, 5400, "-"),
            number("Label29", 2400, 5400), sign("Label30", 3000, 5400, "="), number("Label31", 3600, 5400),
            ticks("Image20", "Image19", 4320, 5400, 6),
            // questions 8 to 13: a sign is missing
            questionNumber("Label32", 6960, 1200, "8."), number("Label33", 7560, 1080), box("Combo8", 8280, 1080, signs, 7),
            number("Label34", 9240, 1080), ticks("Image22", "Image21", 9960, 1080, 7),
            questionNumber("Label35", 6960, 1800, "9."), number("Label36", 7560, 1800), sign("Label37", 8160, 1800, "+"),
            number("Label38", 8760, 1800), box("Combo9", 9360, 1800, signs, 8), number("Label39", 10200, 1800),
            ticks("Image24", "Image23", 10920, 1800, 8),
            questionNumber("Label40", 6840, 2520, "10."), number("Label41", 7560, 2520), box("Combo10", 8160, 2520, signs, 9),
            number("Label42", 9000, 2520), sign("Label43", 9600, 2520, "+"), number("Label44", 10200, 2520),
            ticks("Image26", "Image25", 10920, 2520, 9),
            questionNumber("Label45", 6840, 3240, "11."), number("Label46", 7560, 3240), sign("Label47", 8160, 3240, "-"),
            number("Label48", 8760, 3240), box("Combo11", 9360, 3240, signs, 10), number("Label49", 10200, 3240),
            ticks("Image28", "Image27", 10920, 3240, 10),
            questionNumber("Label50", 6840, 3960, "12."), number("Label51", 7560, 3960), box("Combo12", 8160, 3960, signs, 11),
            number("Label52", 9000, 3960), sign("Label53", 9600, 3960, "-"), number("Label54", 10200, 3960),
            ticks("Image30", "Image29", 10920, 3960, 11),
            questionNumber("Label55", 6840, 4680, "13."), number("Label56", 7560, 4680), sign("Label57", 8160, 4680, "+"),
            number("Label58", 8760, 4680), box("Combo13", 9360, 4680, signs, 12), number("Label59", 10200, 4680),
            sign("Label60", 10800, 4680, "-"), number("Label61", 11400, 4680), ticks("Image41", "Image42", 12120, 4680, 12),
            // questions 14 and 15: the rows 1 to 10 and 10 to 1
            questionNumber("Label62", 5040, 5400, "14."), numberRow(14, 43, 5400),
            questionNumber("Label63", 5040, 6480, "15."), numberRow(24, 63, 6480),

            // the count of question 1, which the pupil cannot read: white on the light page
            label("Label68", 600, 240, 975, 375, "Label68").clear().color(0x00FFFFFF),

            // buttons
            wide(checkButton("Command1", 2520, 6360)),
            wide(startButton("Command4", 2520, 7200)),
            wide(againButton("Command2", 2520, 7200)),
            wide(backButton("Command3", narrow ? 360 : 240, 7200, "Form36")),

            // title, grade box and counts
            picture("Image1", 4800, 0, "course/test_title@"),
            picture("Image2", 11400, 840, lang == Lang::Russian || lang == Lang::Kazakh ? "course/grade_heading@"
                                                                                         : "course/grade_heading_uz")
                .as(headingOf(role::grade)),
            picture("Image3", 12720, 2040, "course/grade5").as(role::grade),
            picture("Image4", 12720, 2040, "course/grade4").as(role::grade),
            picture("Image5", 12720, 2040, "course/grade3").as(role::grade),
            picture("Image6", 12720, 2040, "course/grade2").as(role::grade),
            // the wide Uzbek signature stands further left, so the window's edge does not cut it
            picture("Image83", lang == Lang::Uzbek ? 12120 : 12600, 3960, signature),
            shape("Shape1", 12360, 1680, 1575, 2055).rounded().backColor(0x00FFFFFF),
            headings,
            label("Label65", 8520, 7440, 495, 495).color(0x00FF0000).backColor(0x00C0FFC0).boxed().centred().font(12)
                .as(role::countRight),
            label("Label67", 13320, 7440, 495, 495).color(0x000000FF).backColor(0x00C0FFC0).boxed().centred().font(12)
                .as(role::countWrong),
        }};
        // clang-format on
    }

    const Design& design() const override { return designFor<Form31>(program().edition().lang, make); }

    // ------------------------------------------------------------ start and again

    const HiddenValueLabel objects{"Label68"};
    const GivenCell given;
    const CellVerdictColour openCell{0x0000FFFF, 0x000000FF, yellow};

    // The number of pictured objects stays in white words on the white page for the check; a
    // screen reader does not give it away either.
    void load() override
    {
        MultiBoxScreen::load();
        keepFromScreenReaders(control(objects.label));
    }

    // Rows 14 and 15 open again, every box is emptied, then all fifteen questions are drawn.
    void drawExample(NumberDraw& draw) override
    {
        for (int b = 14; b <= 33; ++b) {
            setEnabled(*this, boxName(b), true);
            openCell.clear(*this, boxName(b));
        }
        for (int b = 1; b <= 33; ++b)
            setTextIn(*this, boxName(b), {});

        const int n = draw.oneToTen();
        objects.keep(*this, n);
        for (int k = 1; k <= 10; ++k)
            setVisible(*this, image(30 + k), k == n);

        write({"Label2", "Label4"}, draw.pairWhere([](int a, int b) { return a + b <= 10; }));
        write({"Label7", "Label10"}, draw.pairWhere([](int a, int c) { return c >= a; }));
        write({"Label13", "Label15"}, draw.pairWhere([](int b, int c) { return b <= c; }));
        write({"Label17", "Label19"}, draw.pairWhere([](int a, int b) { return a >= b; }));
        write({"Label23", "Label26"}, draw.pairWhere([](int a, int c) { return a >= c; }));
        write({"Label29", "Label31"}, draw.pairWhere([](int b, int c) { return b + c <= 10; }));
        write({"Label33", "Label34"}, draw.pairWhere([](int, int) { return true; }));
        write({"Label36", "Label38", "Label39"}, threeWhere(draw, [](int a, int b, int) { return a + b <= 10; }));
        write({"Label41", "Label42", "Label44"}, threeWhere(draw, [](int, int b, int c) { return b + c <= 10; }));
        write({"Label46", "Label48", "Label49"}, threeWhere(draw, [](int a, int b, int) { return a >= b; }));
        write({"Label51", "Label52", "Label54"}, threeWhere(draw, [](int, int b, int c) { return b >= c; }));

        // question 13: all four again while a + b > 10; then c and d alone again while d > c
        int a, b, c, d;
        do {
            a = draw.oneToTen(), b = draw.oneToTen(), c = draw.oneToTen(), d = draw.oneToTen();
        } while (a + b > 10);
        while (d > c)
            c = draw.oneToTen(), d = draw.oneToTen();
        write({"Label56", "Label58", "Label59", "Label61"}, std::vector<int>{a, b, c, d});

        // one to four given cells per row: the same cell may be drawn more than once
        for (int i = 0; i < 4; ++i) {
            const int m = draw.oneToTen();
            given.fill(*this, boxName(13 + m), m);
        }
        for (int i = 0; i < 4; ++i) {
            const int m = draw.oneToTen();
            given.fill(*this, boxName(23 + m), 11 - m);
        }
    }

    template <class Passes>
    static std::vector<int> threeWhere(NumberDraw& draw, Passes passes)
    {
        for (;;) {
            const int a = draw.oneToTen(), b = draw.oneToTen(), c = draw.oneToTen();
            if (passes(a, b, c))
                return {a, b, c};
        }
    }
    void write(const QStringList& labels, std::pair<int, int> numbers) const
    {
        write(labels, std::vector<int>{numbers.first, numbers.second});
    }
    void write(const QStringList& labels, const std::vector<int>& numbers) const
    {
        for (int i = 0; i < labels.size(); ++i)
            writeNumber(labels[i], numbers[size_t(i)]);
    }

    // The marks, the grade, the signature and both counts go; the counters keep their values.
    void hideFeedback() override
    {
        MultiBoxScreen::hideFeedback();
        for (int g = 3; g <= 6; ++g)
            setVisible(*this, image(g), false);
        setVisible(*this, "Image83", false);
        panel().blank(*this);
    }

    // ------------------------------------------------------------ the check

    // Both counts start from 0 at every press, before the empty-box test: a press that meets an
    // empty box leaves them at 0.
    void check() override
    {
        counts().reset();
        MultiBoxScreen::check();
    }

    // Questions 1 to 13 are always judged; a cell of the rows only while it is open. A given
    // cell gets no mark (start and again hid them all) and no count.
    bool isJudged(int group) const override { return group < 13 || find(boxName(group + 1))->isEnabled(); }

    // After the last mark: the grade of this press's counts, and the signature under it.
    void afterJudgement(const std::vector<bool>&) override
    {
        setVisible(*this, image(8 - grade(counts().right, counts().right + counts().wrong)), true);
        setVisible(*this, "Image83", true);
    }

    QString answer(int group) const { return textIn(*this, boxName(group + 1)); }

    // Questions 2 to 7 ask for a number x, read as the box text begins; a text without a digit
    // is no number at all and never right.
    template <class Holds>
    bool numberAnswerHolds(int group, Holds holds) const
    {
        const auto x = numberAnswer(answer(group));
        return x && holds(*x);
    }

    bool groupIsRight(int g) const override
    {
        const auto v = [this](const char* label) { return valueIn(label); };
        switch (g) {
        case 0: return answer(0) == QString::number(int(objects.read(*this)));
        case 1: return numberAnswerHolds(1, [&](double x) { return x == v("Label2") + v("Label4"); });
        case 2: return numberAnswerHolds(2, [&](double x) { return v("Label10") == v("Label7") + x; });
        case 3: return numberAnswerHolds(3, [&](double x) { return v("Label15") == x + v("Label13"); });
        case 4: return numberAnswerHolds(4, [&](double x) { return x == v("Label17") - v("Label19"); });
        case 5: return numberAnswerHolds(5, [&](double x) { return v("Label26") == v("Label23") - x; });
        case 6: return numberAnswerHolds(6, [&](double x) { return v("Label31") == x - v("Label29"); });
        case 7: return signAnswer(answer(7), v("Label33"), v("Label34"));
        case 8: return signAnswer(answer(8), v("Label36") + v("Label38"), v("Label39"));
        case 9: return signAnswer(answer(9), v("Label41"), v("Label42") + v("Label44"));
        case 10: return signAnswer(answer(10), v("Label46") - v("Label48"), v("Label49"));
        case 11: return signAnswer(answer(11), v("Label51"), v("Label52") - v("Label54"));
        case 12: return signAnswer(answer(12), v("Label56") + v("Label58"), v("Label59") - v("Label61"));
        default: break;
        }
        // the rows: the whole text, blanks around it allowed, is the cell's number
        const int k = g < 23 ? g - 12 : g - 22;
        const int expected = g < 23 ? k : 11 - k;
        const auto x = strictValue(answer(g));
        return x && *x == expected;
    }
};

REGISTER_SCREEN("course", Form31);

} // namespace assessment
