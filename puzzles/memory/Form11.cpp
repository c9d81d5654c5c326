// Largest and smallest: six different numbers from 1 to 10 in a row; the pupil chooses the
// question (largest or smallest) and clicks the number that answers it. Each question keeps
// its own right and wrong counts for the whole run.
#include "accessible.h"
#include "exercise_screen.h"
#include "memory_rules.h"

#include <algorithm>
#include <optional>

using namespace frame;
using namespace exercise;

namespace puzzle {

class Form11 : public ExerciseScreen {
    SCREEN(Form11, ExerciseScreen)

    static QString numberLabel(int k) { return QStringLiteral("Label%1").arg(k); }

    static Design make(Lang lang)
    {
        Rows rows;
        for (int k = 1; k <= 6; ++k)
            // inert until the first draw of a visit: there is nothing to judge before it
            rows.push_back(label(numberLabel(k), 2760 + 1200 * (k - 1), 1920, 855, 735)
                               .backColor(0x00C0FFFF)
                               .color(0x00FF0000)
                               .boxed()
                               .centred()
                               .font(24)
                               .disabled());
        const auto score = [](const char* name, int left, int top, quint32 colour) {
            return label(name, left, top, 735, 615).backColor(0x00C0E0FF).color(colour).boxed().centred().font(18);
        };
        // the heading labels' sizes differ by edition (Karakalpak, Kazakh, Russian)
        const auto at = [lang](int left, int top, QSize qq, QSize kz, QSize ru) {
            return QRect(QPoint(left, top), byLang(lang, puzzleLangs, qq, qq, kz, ru));
        };
        // clang-format off
        Rows headings = counterHeadings(lang, {
            // picture   left  top   picture                     label      colour      label place
            {"Image6",   960,  4680, "extremes/heading_right",   "Label7",  0x00FF0000, at(720,  4800, {3375, 615}, {3855, 615}, {3855, 375})},
            {"Image7",   1200, 5400, "course/heading_wrong_red", "Label8",  0x000000FF, at(720,  5520, {3735, 615}, {3495, 495}, {3975, 375})},
            {"Image8",   6960, 4680, "extremes/heading_right",   "Label11", 0x00FF0000, at(6720, 4800, {3495, 615}, {3975, 615}, {3735, 375})},
            {"Image9",   7200, 5400, "course/heading_wrong_red", "Label12", 0x000000FF, at(6720, 5520, {3735, 615}, {3495, 495}, {4095, 375})},
        });
        // the headings of each question name its own scores: the largest's first, then the smallest's
        for (size_t i = 0; i < headings.size(); ++i) {
            Ctl& h = headings[i];
            h = h.as(headingOf(i % 2 == 0 ? role::countRight : role::countWrong), int(i / 2));
            if (h.kind == Kind::Label)
                h.pt = 18;
        }
        rows.insert(rows.end(), {
            button(   "Command1", 3360,  3840, 2175, 615),
            button(   "Command2", 6480,  3840, 2175, 615),
            button(   "Command3", 5280,  6480, 2175, 615),
            button(   "Command4", 2160,  6480, 2175, 615),
            button(   "Command5", 8400,  6480, 2175, 615),
            // in both pairs the sad face lies on top
            sadMark(  "Image2",   4320,  3120).hidden(),
            smileMark("Image1",   4320,  3120).hidden(),
            sadMark(  "Image4",   7320,  3120).hidden(),
            smileMark("Image3",   7320,  3120).hidden(),
            score(    "Label9",   4800,  4680, 0x00FF0000).as(role::countRight, 0),
            score(    "Label10",  4800,  5400, 0x000000FF).as(role::countWrong, 0),
            score(    "Label13",  10800, 4680, 0x00FF0000).as(role::countRight, 1),
            score(    "Label14",  10800, 5400, 0x000000FF).as(role::countWrong, 1),
            lang == Lang::Russian ? picture("Image5", 412, 120, "extremes/title@")
                                  : picture("Image5", 1920, 240, "extremes/title@"),
        });
        // clang-format on
        rows.insert(rows.end(), headings.begin(), headings.end());
        return {form().withPicture("course/squared").size(12735, 7515), rows};
    }

    const Design& design() const override { return designFor<Form11>(program().edition().lang, make); }

    // The two questions: their faces and score labels.
    struct Question {
        MarkPair faces;
        const char *right, *wrong;
    };
    static const Question& question(bool largest)
    {
        static const Question largestQuestion{{"Image1", "Image2"}, "Label9", "Label10"};
        static const Question smallestQuestion{{"Image3", "Image4"}, "Label13", "Label14"};
        return largest ? largestQuestion : smallestQuestion;
    }

    void wire() override
    {
        onClick("Command1", [this] { choose(largestMode_); });
        onClick("Command2", [this] { choose(smallestMode_); });
        onClick("Command3", [this] { drawNumbers(); });
        onClick("Command4", [this] { switchTo("Form12", SwitchMode::Close); });
        onClick("Command5", [this] { clearScores(); });
        for (int k = 1; k <= 6; ++k)
            onClick(numberLabel(k), [this, k] { judge(k); });
    }

    void load() override { drawnThisVisit_ = false; }

    void setNumbersEnabled(bool enabled) const
    {
        for (int k = 1; k <= 6; ++k)
            setEnabled(*this, numberLabel(k), enabled);
    }

    // A question button: its question is chosen, and the numbers answer a click.
    void choose(std::optional<int>& mode)
    {
        mode = 1;
        if (drawnThisVisit_)
            setNumbersEnabled(true);
    }

    // Six different numbers from one seed: the draw goes on with fresh numbers until no two
    // are equal.
    void drawNumbers()
    {
        NumberDraw draw = newDraw();
        std::vector<double> v(6);
        do
            for (double& n : v)
                n = draw.oneToTen();
        while (std::any_of(v.begin(), v.end(), [&v](double n) { return std::count(v.begin(), v.end(), n) > 1; }));
        for (int k = 1; k <= 6; ++k)
            writeNumber(numberLabel(k), int(v[size_t(k - 1)]));
        setNumbersEnabled(false);
        question(true).faces.hide(*this);
        question(false).faces.hide(*this);
        drawnThisVisit_ = true;
    }

    void judge(int clicked)
    {
        // the smallest question only when it alone was chosen; the largest also when neither was
        const bool smallest = largestMode_.value_or(0) != 1 && smallestMode_.value_or(0) == 1;
        const bool largest = !smallest;
        std::vector<double> values;
        for (int k = 1; k <= 6; ++k)
            values.push_back(valueIn(numberLabel(k)));
        const bool right = isStrictExtreme(values, size_t(clicked - 1), largest);
        const Question& q = question(largest);
        q.faces.show(*this, right);
        if (largest) {
            step(right ? rightLargest_ : wrongLargest_);
            setTextIn(*this, q.right, shown(rightLargest_));
            setTextIn(*this, q.wrong, shown(wrongLargest_));
        } else {
            if (right)
                step(rightSmallest_);
            else
                wrongSmallest_ = plusOne(wrongSmallest_);
            setTextIn(*this, q.right, shown(rightSmallest_));
            setTextIn(*this, q.wrong, QString::number(wrongSmallest_));
        }
        setNumbersEnabled(false);
        largestMode_ = 0;
        smallestMode_ = 0;
    }

    void clearScores()
    {
        for (bool largest : {true, false}) {
            setTextIn(*this, question(largest).right, {});
            setTextIn(*this, question(largest).wrong, {});
            question(largest).faces.hide(*this);
        }
        rightLargest_ = wrongLargest_ = rightSmallest_ = 0;
        wrongSmallest_ = 0;
    }

    static void step(std::optional<qint64>& count) { count = count.value_or(0) + 1; }
    // An unset count shows as an empty text.
    static QString shown(const std::optional<qint64>& count) { return count ? QString::number(*count) : QString(); }

    // Screen variables: they keep their values for the whole run, whatever happens to the
    // controls. Unset until first written.
    std::optional<int> largestMode_, smallestMode_;
    std::optional<qint64> rightLargest_, rightSmallest_, wrongLargest_;
    quint8 wrongSmallest_ = 0; // an 8-bit count: it stops at 255
    bool drawnThisVisit_ = false;
};

REGISTER_SCREEN("puzzle", Form11);

} // namespace puzzle
