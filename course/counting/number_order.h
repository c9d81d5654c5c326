// The number order screens: a row of ten boxes to read 1 to 10 (or 10 down to 1). Each draw
// makes one to four boxes given cells that show their own number; one check judges every open
// box, with a face and a cup for a right box and a face and red for a wrong one.
#pragma once
#include "exercise_screen.h"

namespace course {

class NumberOrder : public exercise::MultiBoxScreen {
public:
    using MultiBoxScreen::MultiBoxScreen;

protected:
    // The number box k (1 to 10) must hold.
    virtual int expected(int k) const = 0;

    static constexpr quint32 open = 0x00FFFFFF;

    // The row of boxes, Combo1 to Combo10 at the given lefts, each with its list.
    static frame::Rows boxes(const int (&lefts)[10], int width, const QStringList& items)
    {
        frame::Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(
                exercise::answerCombo(QStringLiteral("Combo%1").arg(k), lefts[k - 1], 3000, width, 555, items, k - 1)
                    .backColor(open)
                    .font(18)
                    .tabIndex(k - 1));
        return rows;
    }

    // The right, wrong and total counts (Label2, Label4, Label6), light green.
    static frame::Rows orderCounters(QPoint right, QPoint wrong, QPoint total)
    {
        const auto counter = [](const char* name, QPoint at, quint32 colour, const QString& role) {
            return frame::label(name, at.x(), at.y(), 615, 495)
                .color(colour)
                .backColor(0x00C0FFC0)
                .boxed()
                .centred()
                .font(13.5)
                .as(role);
        };
        return {counter("Label2", right, 0x00FF0000, exercise::role::countRight),
                counter("Label4", wrong, 0x000000FF, exercise::role::countWrong),
                counter("Label6", total, 0x00008000, exercise::role::countTotal)};
    }

    // Fifteen walking ducklings in a row under the faces, from Image`first` on.
    static frame::Rows ducklings(int first)
    {
        frame::Rows rows;
        for (int i = 0; i < 15; ++i)
            rows.push_back(frame::picture(QStringLiteral("Image%1").arg(first + i), 1500 + 720 * i, 4680,
                                          QStringLiteral("course/duckling_walking")));
        return rows;
    }

    // All boxes open; then four draws of a box, each made a given cell (a box drawn twice
    // simply stays given).
    void drawExample(exercise::NumberDraw& draw) override
    {
        for (const QString& b : parts().requiredBoxes)
            given.open(*this, b, open);
        for (int i = 0; i < 4; ++i) {
            const int m = draw.oneToTen();
            given.fill(*this, box(m), expected(m));
        }
    }

    // a given cell is known by its disabled state alone and never judged
    bool isJudged(int g) const override
    {
        const QWidget* w = control(box(g + 1));
        return w && w->isEnabled();
    }

    // The whole text must be one number (blanks around it allowed) equal to the box's number;
    // a text with no digit, or a number beyond range, has no value and is wrong.
    bool groupIsRight(int g) const override
    {
        const std::optional<double> v = exercise::strictValue(exercise::textIn(*this, box(g + 1)));
        return v && *v == expected(g + 1);
    }

    void showFeedback(int g, bool right) override
    {
        MultiBoxScreen::showFeedback(g, right);
        colours.markWrongOnly(*this, box(g + 1), right);
    }

    // after start or again the focus goes into the first box the pupil can fill
    QString firstAnswer() const override
    {
        for (const QString& b : parts().requiredBoxes)
            if (const QWidget* w = control(b); w && w->isEnabled())
                return b;
        return {};
    }

private:
    static QString box(int k) { return QStringLiteral("Combo%1").arg(k); }

    const exercise::GivenCell given;
    const exercise::CellVerdictColour colours;
};

} // namespace course
