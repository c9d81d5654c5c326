// The term tables: three rows headed minuend, subtrahend and difference, eight columns each one
// subtraction; two rows of every column are given and the pupil finds the third in a box.
// One check judges all eight columns and may be repeated: the counts shown are those of the
// latest check alone, each column shows the face of its latest verdict and a cup when right.
#pragma once
#include "exercise_screen.h"
#include "term_draw.h"

#include <algorithm>

namespace course {

class TermTable : public exercise::MultiBoxScreen {
public:
    using MultiBoxScreen::MultiBoxScreen;

protected:
    // The given cells of column i (0-based): the first and the second given row.
    static QString firstCell(int i) { return QStringLiteral("Label%1").arg(4 + i); }
    static QString secondCell(int i) { return QStringLiteral("Label%1").arg(12 + i); }

    // A caption heading a row on the left: 2295 x 495, single border, centred, 13.5 pt.
    static frame::Ctl rowCaption(const QString& name, int left, int top, quint32 back)
    {
        return frame::label(name, left, top, 2295, 495).backColor(back).boxed().centred().font(13.5);
    }
    // A given cell, blank until the draw: 705 x 495, single border, centred, 13.5 pt.
    static frame::Ctl givenCell(const QString& name, int left, int top, quint32 back)
    {
        return frame::label(name, left, top, 705, 495).backColor(back).boxed().centred().font(13.5);
    }
    // A cell of the worked example: single border, centred, 13.5 pt.
    static frame::Ctl exampleCell(const QString& name, int left, int top, const QString& number)
    {
        return frame::label(name, left, top, 705, 495, number).boxed().centred().font(13.5);
    }
    // The answer box of column i: 702 x 480, 13.5 pt.
    static frame::Ctl columnBox(int i, int left, int top, const QStringList& items)
    {
        return exercise::groupAnswerBox(QStringLiteral("Combo%1").arg(i + 1), left, top, 702, 480, items, i).font(13.5);
    }
    // The cup over column i.
    static frame::Ctl columnCup(int i, int left, int top)
    {
        return frame::picture(QStringLiteral("Image%1").arg(17 + i), left, top, QStringLiteral("course/cup_small"))
            .as(exercise::role::trophy, i);
    }
    // The headings of the two counts: pictures in the Turkmen edition, bold labels in the others.
    static frame::Rows countHeadings(frame::Lang lang, const std::vector<exercise::CounterHeading>& headings)
    {
        frame::Rows rows = exercise::counterHeadings(lang, headings);
        for (frame::Ctl& c : rows)
            if (c.kind == frame::Kind::Label)
                c = c.font(13.5, true);
        return rows;
    }

    // Writes the drawn columns into their cells.
    virtual void writeColumns(const TermColumns& columns) = 0;
    virtual TermColumns drawColumns(exercise::NumberDraw& draw) const = 0;

    // Again (and start) blank the counts of the last check as well.
    void drawExample(exercise::NumberDraw& draw) override
    {
        writeColumns(drawColumns(draw));
        parts().panel.blank(*this);
    }

    // Every check starts both counts afresh: RightCount from 0, the wrong columns counted in
    // this check alone; WrongCount is left as the load step set it.
    void beforeJudgement() override { counts().right = 0; }
    void count(bool isRight) override
    {
        if (isRight)
            counts().add(true);
    }
    void afterJudgement(const std::vector<bool>& verdicts) override
    {
        wrongInCheck_ = qint16(std::count(verdicts.begin(), verdicts.end(), false));
        exercise::setTextIn(*this, parts().panel.right, QString::number(counts().right));
        exercise::setTextIn(*this, parts().panel.wrong, QString::number(wrongInCheck_));
    }
    void refreshPanel() override {}
    // Checks may be repeated: every check judges all eight columns afresh.
    void lockAfterCheck() override {}

public:
    exercise::AnswerCounts shownCounts() const override { return {counts().right, wrongInCheck_}; }

private:
    qint16 wrongInCheck_ = 0; // the wrong columns of the last check
};

} // namespace course
