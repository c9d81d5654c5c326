// The comparison screens that judge one sign at a time: the pupil puts ">", "<" or "=" between
// two sides (with sign keys, by typing or by picking from a list) and the check compares the
// sign, as exact text, with the two sides read back from the labels.
#pragma once
#include "comparison_title.h"
#include "exercise_screen.h"
#include "sign_answer.h"

namespace course {

namespace role {
inline const QString sign = QStringLiteral("sign"); // a key that writes its sign into the answer box
}

// A square key that writes its caption, a sign, into the answer box in place of its text.
inline frame::Ctl signKey(const QString& name, int left, int top, int size, const QString& sign)
{
    return frame::button(name, left, top, size, size, sign).as(role::sign);
}

class SignAnswerScreen : public exercise::SingleAnswerScreen {
public:
    using SingleAnswerScreen::SingleAnswerScreen;

protected:
    // The two sides of the comparison, read back from the screen's labels.
    virtual double leftValue() const = 0;
    virtual double rightValue() const = 0;

    bool answerIsRight() const override
    {
        return exercise::signAnswer(exercise::textIn(*this, parts().answer), leftValue(), rightValue());
    }

    // A screen with sign keys asks for one of the signs below; a screen with a list asks for a sign.
    Parts partsOf(const frame::Design& d) const override
    {
        Parts p = SingleAnswerScreen::partsOf(d);
        p.emptyMessage = exercise::namesWithRole(d, role::sign).isEmpty() ? QStringLiteral("SignMessage")
                                                                          : QStringLiteral("SignBelowMessage");
        return p;
    }

    // The sign keys work at any time, also before start and after a check.
    void wire() override
    {
        SingleAnswerScreen::wire();
        for (const frame::Ctl& c : design().controls)
            if (c.role == role::sign)
                onClick(c.name, [this, sign = c.text] { exercise::setTextIn(*this, parts().answer, sign); });
    }
};

// Two numbers a and b of 1 to 10, drawn with no condition, each shown only as the picture of a
// group of things: Image1 to Image10 show 1 to 10 things left of the answer box, Image11 to
// Image20 the same right of it. Label2 keeps a and Label3 keeps b.
class GroupComparison : public SignAnswerScreen {
public:
    using SignAnswerScreen::SignAnswerScreen;

protected:
    // Picture k of a group (first + k - 1) shows k things: stem + "_" + k, at lefts[k - 1], tops[k - 1].
    static frame::Rows group(int first, const int (&lefts)[10], const int (&tops)[10], const QString& stem)
    {
        frame::Rows rows;
        for (int k = 1; k <= 10; ++k)
            rows.push_back(frame::picture(QStringLiteral("Image%1").arg(first + k - 1), lefts[k - 1], tops[k - 1],
                                          QStringLiteral("%1_%2").arg(stem).arg(k)));
        return rows;
    }

    // no group shows before the first example
    void load() override
    {
        SignAnswerScreen::load();
        for (int k = 1; k <= 20; ++k)
            exercise::setVisible(*this, QStringLiteral("Image%1").arg(k), false);
    }

    void drawExample(exercise::NumberDraw& draw) override
    {
        const int a = draw.oneToTen();
        const int b = draw.oneToTen();
        for (int k = 1; k <= 10; ++k)
            exercise::setVisible(*this, QStringLiteral("Image%1").arg(k), k == a);
        for (int k = 1; k <= 10; ++k)
            exercise::setVisible(*this, QStringLiteral("Image%1").arg(10 + k), k == b);
        writeNumber(QStringLiteral("Label2"), a);
        writeNumber(QStringLiteral("Label3"), b);
    }

    double leftValue() const override { return valueIn(QStringLiteral("Label2")); }
    double rightValue() const override { return valueIn(QStringLiteral("Label3")); }
};

} // namespace course
