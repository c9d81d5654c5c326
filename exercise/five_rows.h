// Five rows of a drawn number, an operand and an answer box, under one correct-answer column
// (the five-row addition and subtraction screens). The drawn numbers stand in Label1 to Label5
// and the operand that the choosers write into every row in Label6 to Label10; once shown, the
// heading over the correct answers stays until the screen closes. A screen states its layout,
// which numbers may stand beside the chosen operand, and its result.
#pragma once
#include "distinct_draw.h"
#include "exercise_screen.h"

namespace exercise {

class FiveRowsScreen : public MultiBoxScreen {
public:
    using MultiBoxScreen::MultiBoxScreen;

protected:
    static QString number(int row) { return QStringLiteral("Label%1").arg(row + 1); }
    static QString operand(int row) { return QStringLiteral("Label%1").arg(6 + row); }

    // Whether a drawn number may stand in a row beside the operand that all five rows show
    // (0 while they are blank or do not all read the same).
    virtual bool allowed(int number, double operand) const = 0;

    Parts partsOf(const frame::Design& d) const override
    {
        Parts p = MultiBoxScreen::partsOf(d);
        p.column.headingStays = true;
        return p;
    }

    // Five different numbers, all drawn again until every one is allowed.
    void drawExample(NumberDraw& draw) override
    {
        double common = valueIn(operand(0));
        for (int row = 1; row < 5; ++row)
            if (valueIn(operand(row)) != common)
                common = 0;
        const auto numbers = drawDifferent<5>(draw, [this, common](int a) { return allowed(a, common); });
        for (int row = 0; row < 5; ++row)
            writeNumber(number(row), numbers[size_t(row)]);
    }
};

} // namespace exercise
