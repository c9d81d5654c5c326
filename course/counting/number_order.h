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

    // Where a screen of the family puts its parts (twips): the row of boxes at top 3000, the
    // faces under it at 3720, the cups above it, fifteen ducklings at 4680.
    struct Layout {
        int boxLefts[10];
        int boxWidth;
        QStringList items;
        int markLefts[10];
        int firstMark; // box k's sad face is Image(firstMark + 2k - 2), its smile the next picture
        int cupLefts[10];
        int cupTop;
        QString cup;
        int firstCup; // box k's cup is Image(firstCup + k - 1)
        QPoint check, startOnAgain, back;
        QPoint right, wrong, total; // the counts Label2, Label4 and Label6
        std::vector<exercise::CounterHeading> headings;
        QString bannerName;
        QPoint banner;
        QString bannerPicture;
        int firstDuckling;
    };

    static frame::Design orderDesign(frame::Lang lang, const Layout& l)
    {
        using namespace exercise;
        frame::Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(groupAnswerBox(box(k), l.boxLefts[k - 1], 3000, l.boxWidth, 555, l.items, k - 1)
                               .backColor(open)
                               .font(18)
                               .tabIndex(k - 1));
        const frame::Rows buttons = {
            checkButton("Command1", l.check.x(), l.check.y()).tabIndex(10),
            startOnAgain("Command3", "Command2", l.startOnAgain.x(), l.startOnAgain.y(), 12, 11),
            backButton("Command13", l.back.x(), l.back.y(), "Form37").tabIndex(13),
        };
        rows.insert(rows.end(), buttons.begin(), buttons.end());
        const auto counter = [](const char* name, QPoint at, quint32 colour, const QString& role) {
            return exercise::counter(name, at.x(), at.y(), colour, role).backColor(0x00C0FFC0);
        };
        rows.push_back(counter("Label2", l.right, 0x00FF0000, role::countRight));
        rows.push_back(counter("Label4", l.wrong, 0x000000FF, role::countWrong));
        rows.push_back(counter("Label6", l.total, 0x00008000, role::countTotal));
        for (const frame::Ctl& h : counterHeadings(lang, l.headings))
            rows.push_back(h);
        for (int k = 1; k <= 10; ++k) {
            const int mark = l.firstMark + 2 * k - 2;
            rows.push_back(sadMark(QStringLiteral("Image%1").arg(mark), l.markLefts[k - 1], 3720, k - 1));
            rows.push_back(smileMark(QStringLiteral("Image%1").arg(mark + 1), l.markLefts[k - 1], 3720, k - 1));
            rows.push_back(
                frame::picture(QStringLiteral("Image%1").arg(l.firstCup + k - 1), l.cupLefts[k - 1], l.cupTop, l.cup)
                    .as(role::trophy, k - 1));
        }
        rows.push_back(frame::picture(l.bannerName, l.banner.x(), l.banner.y(), l.bannerPicture));
        for (int i = 0; i < 15; ++i)
            rows.push_back(frame::picture(QStringLiteral("Image%1").arg(l.firstDuckling + i), 1500 + 720 * i, 4680,
                                          QStringLiteral("course/duckling_walking")));
        return {frame::form().withPicture("course/squared"), rows};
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
